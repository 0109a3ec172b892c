#pragma once
// Drawing the display tree through SDL_RenderGeometry: every leaf becomes two
// triangles under its accumulated affine matrix, vertex colour = tint x alpha.
// Consecutive leaves that use the same SDL texture go out in one call.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "plat/Display.h"

namespace plat {

/// The pixels of one picture and the SDL textures made from them, per renderer.
struct Texture::Page {
    explicit Page(SDL_Surface* ownedArgb);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// The texture of this page on r with the given sampling, uploaded on first use
    /// (nullptr when the upload fails).
    SDL_Texture* textureFor(SDL_Renderer* r, bool smoothing);
    /// Destroys this page's textures on r.
    void release(SDL_Renderer* r);

    SDL_Surface* surface;   // ARGB8888, owned
    int width, height;

private:
    struct Upload { SDL_Renderer* renderer; SDL_Texture* nearest; SDL_Texture* linear; };
    std::vector<Upload> uploads_;
};

/// Collects the triangles of one tree walk and hands them to the renderer.
class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* r);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// A w x h rectangle at the local origin under m.
    void drawQuad(const DisplayObject::Matrix& m, float w, float h, uint32_t rgb, float alpha);
    /// tex stretched over a w x h box at the local origin under m (trim offsets honoured).
    void drawTexture(const DisplayObject::Matrix& m, const Texture& tex, float w, float h, uint32_t rgb,
                     float alpha, bool smoothing);
    void flush();
    SDL_Renderer* renderer() const { return r_; }

private:
    void push(SDL_Texture* t, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
              const float (&vs)[4], SDL_Color c);
    bool offView(const float (&xs)[4], const float (&ys)[4]) const;

    SDL_Renderer* r_;
    SDL_Texture* batchTex_ = nullptr;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    float viewW_ = 0, viewH_ = 0;   // visible area in logical units
};

/// Draws root and its subtree with the renderer's current scale (the caller sets SDL_RenderSetScale,
/// clears and presents). Textures are uploaded lazily to the renderer in use on first draw.
void renderTree(SDL_Renderer* r, const DisplayObject& root);

/// Clears the render target with the stage colour (opaque).
void clearToStageColor(SDL_Renderer* r, const Stage& stage);

/// Destroys every texture uploaded to r. Call it before SDL_DestroyRenderer(r), which frees
/// those textures behind our back; destroyRenderer does both.
void releaseRenderer(SDL_Renderer* r);
void destroyRenderer(SDL_Renderer* r);

} // namespace plat
