#pragma once
// A software-rendered picture for headless render tests: a stage or a display
// tree drawn into a 32-bit surface, read back pixel by pixel.
#include <SDL.h>

#include <cstdint>

#include "plat/Display.h"
#include "plat/Render.h"

namespace kelto::test {

/// A software-rendered picture of the board sprite's whole bounds.
class Canvas {
public:
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        plat::destroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void drawOnStageColour(const plat::Stage& stage) {
        plat::clearToStageColor(renderer_, stage);
        plat::renderTree(renderer_, stage);
        SDL_RenderPresent(renderer_);
    }
    void drawOnClear(const plat::DisplayObject& root) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        plat::renderTree(renderer_, root);
        SDL_RenderPresent(renderer_);
    }
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace kelto::test
