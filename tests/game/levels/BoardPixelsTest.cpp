// The board's frame in the player's 360 x 640 view, drawn as the runtime draws it, is the same
// to the pixel whether every picture goes to SDL as it is or the renderer fills, clips and
// copies its cached layers; and it stays the same as the board, the camera and what lies
// beneath the layers change, on the software renderer and on the one the game's window gets.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestBoard.h"
#include "actors/Actor.h"
#include "core/Registry.h"
#include "effects/MapTiles.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "states/GameState.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;

namespace {

constexpr int kW = 360, kH = 640;
constexpr float kStageW = 320, kStageH = 480;

/// A renderer drawing frames as the runtime does, read back pixel by pixel: a software renderer
/// onto a surface, or an accelerated one on a hidden window.
struct Screen {
    int w = kW, h = kH;
    SDL_Surface* surface = nullptr;   // the software renderer's screen
    SDL_Window* window = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* frame = nullptr;     // none: the tree goes straight onto the window
    bool video = false;

    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() {
        if (frame) SDL_DestroyTexture(frame);
        plat::destroyRenderer(r);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The software renderer: the tree into a target texture, that texture onto the screen surface.
    static std::unique_ptr<Screen> software() {
        auto s = std::make_unique<Screen>();
        s->surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        s->r = SDL_CreateSoftwareRenderer(s->surface);
        s->frame = SDL_CreateTexture(s->r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        return s;
    }

    /// The renderer the game picks for a window of w x h (OpenGL under X), drawing the tree into a
    /// frame texture as the runtime does, or straight onto the window; none when no accelerated
    /// renderer can be made, and why.
    static std::unique_ptr<Screen> accelerated(int w, int h, bool intoFrame, std::string& why) {
        auto s = std::make_unique<Screen>();
        s->w = w;
        s->h = h;
        s->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (s->video) s->window = SDL_CreateWindow("board pixels", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (s->window) s->r = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_RendererInfo info;
        if (!s->r || SDL_GetRendererInfo(s->r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            why = std::string("no accelerated renderer on the '") + (s->video ? SDL_GetCurrentVideoDriver() : "no") +
                  "' video driver: " + SDL_GetError();
            return nullptr;
        }
        if (intoFrame) s->frame = SDL_CreateTexture(s->r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (intoFrame && !s->frame) {
            why = std::string("no frame texture on the '") + info.name + "' renderer: " + SDL_GetError();
            return nullptr;
        }
        return s;
    }

    std::vector<uint32_t> draw(const plat::Stage& stage, bool plain) {
        plat::RenderContext::setPlainDrawing(plain);
        SDL_SetRenderTarget(r, frame);
        plat::clearToStageColor(r, stage);
        SDL_RenderSetScale(r, static_cast<float>(w) / kStageW, static_cast<float>(h) / kStageH);
        plat::renderTree(r, stage);
        SDL_RenderSetScale(r, 1, 1);
        plat::RenderContext::setPlainDrawing(false);
        std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
        if (surface) {
            SDL_SetRenderTarget(r, nullptr);
            SDL_RenderCopy(r, frame, nullptr, nullptr);
            SDL_RenderPresent(r);
            for (int y = 0; y < h; ++y)
                std::memcpy(&px[static_cast<std::size_t>(y) * w],
                            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, w * 4);
            return px;
        }
        // The frame texture, or the window's back buffer before it is presented.
        EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0) << SDL_GetError();
        SDL_SetRenderTarget(r, nullptr);
        if (frame) SDL_RenderCopy(r, frame, nullptr, nullptr);
        SDL_RenderPresent(r);
        return px;
    }
};

/// The first differing pixel of a w pixels wide frame, or success.
::testing::AssertionResult samePixels(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int w) {
    for (std::size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return ::testing::AssertionFailure() << "pixel (" << i % w << ", " << i / w << "): " << std::hex << got[i]
                                                 << " != " << want[i];
    return ::testing::AssertionSuccess();
}

class BoardPixels : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testboard::loadAtlases(KELTO_DATA_DIR, error)) << error;
        testboard::Options o;
        o.monsters = 20;
        level = testboard::build(o);
        stage.color = 0x000000;
        stage.addChild(level->spriteBitmap);
        stage.addChild(testboard::buildHud());
    }
    void TearDown() override {
        stage.removeChildren();
        if (level) level->cleanUp();
        Registry::gameState.reset();
        TerrainFactory::releaseAll();
    }

    /// Draws the board through each change of the case table on screen, plainly and as it is; with
    /// cached, the layers are expected to come from their caches once the board holds still.
    void drawsAsPlainDrawing(Screen& screen, bool cached);

    std::shared_ptr<Level> level;
    plat::Stage stage{kStageW, kStageH};
};

void BoardPixels::drawsAsPlainDrawing(Screen& screen, bool cached) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(screen.r, &info);
    SCOPED_TRACE(std::string("the '") + (info.name ? info.name : "?") + "' renderer, " + std::to_string(screen.w) +
                 " x " + std::to_string(screen.h) + (screen.frame ? " into a frame texture" : " onto the window"));
    auto& board = *level->spriteBitmap;
    auto floor = level->mapTiles->sprite;
    auto water = level->waterLayer()->sprite;
    auto floorTileInView = [&] {
        for (const auto& t : floor->children()) {
            const plat::Rect b = t->getBounds(&stage);
            if (b.x > 40 && b.y > 40 && b.x + b.width < kStageW - 40 && b.y + b.height < kStageH - 40) return t;
        }
        return floor->getChildAt(0);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool remakes;   // the change reaches the cached layers
    };
    const Case cases[] = {
        {"centred on the hero", [&] { testboard::centreOnHero(*level, kStageW, kStageH); }, true},
        {"the same frame again", [] {}, false},
        {"a monster walks (above the layers)", [&] { level->listOfActors.back()->sprite()->x += 7; }, false},
        {"the camera moves by a fraction", [&] { board.x += 0.37f; board.y -= 0.61f; }, true},
        {"the walls cut by the left edge", [&] { board.x = 40; board.y = 10; }, true},
        {"a floor tile in view goes", [&] { floor->removeChild(floorTileInView().get()); }, true},
        {"a floor tile in view moves", [&] { floorTileInView()->x += 1; }, true},
        {"the far corner of the board", [&] { board.x = -900; board.y = -700; }, true},
        {"the water turns translucent", [&] { water->setAlpha(0.5f); }, true},
        {"the stage colour beneath changes", [&] { stage.color = 0x204060; }, true},
        {"the board is scaled", [&] { board.scaleX = board.scaleY = 0.8f; }, true},
    };
    testboard::centreOnHero(*level, kStageW, kStageH);
    for (const Case& c : cases) {
        c.change();
        const auto want = screen.draw(stage, true);
        const auto before = plat::RenderContext::cacheCounts();
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want, screen.w)) << c.what;
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want, screen.w)) << c.what << ", drawn twice";
        const auto twice = plat::RenderContext::cacheCounts();
        // Held still, the layers come from their caches and stay right.
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want, screen.w)) << c.what << ", drawn three times";
        const auto thrice = plat::RenderContext::cacheCounts();
        if (!cached) continue;
        EXPECT_EQ(twice.made > before.made, c.remakes) << c.what;
        EXPECT_EQ(thrice.made, twice.made) << c.what;
        EXPECT_GT(thrice.copies, twice.copies) << c.what << ": the layers were not drawn from their cache";
    }
}

TEST_F(BoardPixels, CachedLayersFillsAndClipsDrawTheSamePixelsAsPlainDrawing) {
    drawsAsPlainDrawing(*Screen::software(), true);
}

// The renderer the game picks for its window (OpenGL under X: scripts/test runs these under Xvfb)
// draws the frame texture the cached layers are copied into.
TEST_F(BoardPixels, GlRendererCachedLayersDrawTheSamePixelsAsPlainDrawing) {
    std::string why;
    auto screen = Screen::accelerated(kW, kH, true, why);
    if (!screen) GTEST_SKIP() << why << " (the ctest test board_pixels_gl runs this under Xvfb)";
    drawsAsPlainDrawing(*screen, true);
}

// Straight onto an OpenGL window, whose rows run the other way from a texture's: at this height
// an edge of the board falls on a pixel centre, which a cached layer would give to the picture
// on its other side.
TEST_F(BoardPixels, GlRendererStraightOntoTheWindowDrawsTheSamePixelsAsPlainDrawing) {
    std::string why;
    auto screen = Screen::accelerated(kW, 700, false, why);
    if (!screen) GTEST_SKIP() << why << " (the ctest test board_pixels_gl runs this under Xvfb)";
    drawsAsPlainDrawing(*screen, false);
}

} // namespace
