// The board's frame in the player's 360 x 640 view, drawn as the runtime draws it, is the same
// to the pixel whether every picture goes to SDL as it is or the renderer fills, clips and
// copies its cached layers; and it stays the same as the board, the camera and what lies
// beneath the layers change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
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

/// A software renderer drawing as the runtime does: the tree into a target texture, that
/// texture onto the screen surface.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ~Screen() {
        SDL_DestroyTexture(frame);
        plat::destroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> draw(const plat::Stage& stage, bool plain) {
        plat::RenderContext::setPlainDrawing(plain);
        SDL_SetRenderTarget(r, frame);
        plat::clearToStageColor(r, stage);
        SDL_RenderSetScale(r, kW / kStageW, kH / kStageH);
        plat::renderTree(r, stage);
        SDL_RenderSetScale(r, 1, 1);
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, frame, nullptr, nullptr);
        SDL_RenderPresent(r);
        plat::RenderContext::setPlainDrawing(false);
        std::vector<uint32_t> px(static_cast<std::size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            std::memcpy(&px[static_cast<std::size_t>(y) * kW], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                        kW * 4);
        return px;
    }
};

/// The first differing pixel, or success.
::testing::AssertionResult samePixels(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
    for (std::size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return ::testing::AssertionFailure() << "pixel (" << i % kW << ", " << i / kW << "): " << std::hex << got[i]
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

    std::shared_ptr<Level> level;
    plat::Stage stage{kStageW, kStageH};
};

TEST_F(BoardPixels, CachedLayersFillsAndClipsDrawTheSamePixelsAsPlainDrawing) {
    Screen screen;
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
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want)) << c.what;
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want)) << c.what << ", drawn twice";
        const auto twice = plat::RenderContext::cacheCounts();
        EXPECT_EQ(twice.made > before.made, c.remakes) << c.what;
        // Held still, the layers come from their caches and stay right.
        EXPECT_TRUE(samePixels(screen.draw(stage, false), want)) << c.what << ", drawn three times";
        const auto thrice = plat::RenderContext::cacheCounts();
        EXPECT_EQ(thrice.made, twice.made) << c.what;
        EXPECT_GT(thrice.copies, twice.copies) << c.what << ": the layers were not drawn from their cache";
    }
}

} // namespace
