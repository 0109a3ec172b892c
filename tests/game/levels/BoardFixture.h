#pragma once
// A running game with an empty level, and small atlases drawn in plain colours
// so that a test can tell floor, wall and water apart by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/MapTiles.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "progress/SavedClasses.h"
#include "states/GameState.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto::test {

inline constexpr uint32_t kFloorColor = 0xC08040;
inline constexpr uint32_t kWallColor = 0x808080;
inline constexpr uint32_t kShadowColor = 0x101010;

inline const char* const kPrefixes[] = {"cellar_", "dungeon_", "sewer_", "caves_", "castle_"};

/// Where each wall piece is opaque (the rest of its 192 x 168 cell is clear), as the art draws it.
struct PieceArt {
    const char* piece;
    std::vector<SDL_Rect> solid;
};
inline const std::vector<PieceArt>& pieceArt() {
    static const std::vector<PieceArt> art{
        {"top_left_inner", {{0, 0, 192, 80}, {0, 0, 111, 168}}},
        {"top_wall", {{0, 0, 192, 78}}},
        {"top_right_inner", {{0, 0, 192, 80}, {81, 0, 111, 168}}},
        {"right_wall", {{75, 0, 93, 168}}},
        {"bottom_right_inner", {{81, 0, 111, 168}, {0, 88, 192, 74}}},
        {"bottom_wall", {{0, 88, 192, 80}}},
        {"bottom_left_inner", {{0, 0, 111, 168}, {0, 88, 192, 74}}},
        {"left_wall", {{0, 0, 111, 168}}},
    };
    return art;
}

/// The wall atlas of every tileset: eight pieces (each with its v1 and v2 names) side by side, then
/// the floor, all in solid colours.
inline std::shared_ptr<plat::TextureAtlas> makeWallAtlas() {
    const int pieces = static_cast<int>(pieceArt().size());
    auto page = plat::Bitmap::blank(pieces * 192 + 50, 168, 0);
    for (int i = 0; i < pieces; ++i)
        for (SDL_Rect r : pieceArt()[static_cast<std::size_t>(i)].solid) {
            r.x += i * 192;
            SDL_FillRect(page->surface(), &r, 0xFF000000 | kWallColor);
        }
    SDL_Rect floor{pieces * 192, 0, 50, 70};
    SDL_FillRect(page->surface(), &floor, 0xFF000000 | kFloorColor);
    std::string xml = "<TextureAtlas imagePath=\"wallsheet.png\">";
    for (const char* p : kPrefixes) {
        xml += std::string("<SubTexture name=\"") + p + "floor\" x=\"" + std::to_string(pieces * 192) +
               "\" y=\"0\" width=\"50\" height=\"70\"/>";
        for (int i = 0; i < pieces; ++i)
            for (const char* v : {"", "v1", "v2"})
                xml += std::string("<SubTexture name=\"") + p + pieceArt()[static_cast<std::size_t>(i)].piece + v +
                       "\" x=\"" + std::to_string(i * 192) + "\" y=\"0\" width=\"192\" height=\"168\"/>";
    }
    xml += "</TextureAtlas>";
    return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*page), xml);
}

/// A character page with two frames of a 20 x 20 "shadow_large" clip and an "actor" clip.
inline std::shared_ptr<plat::TextureAtlas> makeCharacterAtlas() {
    auto page = plat::Bitmap::blank(40, 20, 0);
    SDL_Rect shadow{0, 0, 20, 20}, actor{20, 0, 20, 20};
    SDL_FillRect(page->surface(), &shadow, 0xFF000000 | kShadowColor);
    SDL_FillRect(page->surface(), &actor, 0xFFFF00FF);
    const std::string xml =
        "<TextureAtlas imagePath=\"KeltoCharacters.png\">"
        "<SubTexture name=\"shadow_large_0001\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
        "<SubTexture name=\"shadow_large_0002\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
        "<SubTexture name=\"actor_0001\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
        "<SubTexture name=\"actor_0002\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
        "<SubTexture name=\"actor_0003\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
        "</TextureAtlas>";
    return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*page), xml);
}

/// A three-frame clip of the character atlas.
inline std::shared_ptr<plat::MovieClip> actorClip(double fps = 10) {
    return TerrainFactory::newClip(TerrainFactory::textureAtlas, "actor_", fps);
}

/// A running game whose level is a new, empty board of new tiles.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Random::seed(7);
        registerSavedClasses();
        TileLocator::initNeighbors();
        TerrainFactory::wallAtlas = makeWallAtlas();
        TerrainFactory::textureAtlas = makeCharacterAtlas();
        Registry::gameState = std::make_shared<GameState>();
        newLevel();
    }
    void TearDown() override {
        plat::Runtime::get().display().scheduler().purge();
        plat::Tweener::reset();
        Registry::player = nullptr;
        Registry::difficulty = 0;
        Registry::gameState.reset();
        TerrainFactory::wallAtlas.reset();
        TerrainFactory::textureAtlas.reset();
    }

    /// Makes a new level the running one and fills it with water tiles.
    Level& newLevel() {
        Registry::gameState->level = std::make_shared<Level>();
        level().fillMatrixWithNewTiles();
        return level();
    }
    Level& level() { return *Registry::gameState->level; }
    std::shared_ptr<Tile> tile(int x, int y) { return level().getTileByCoordinates(x, y); }
    /// Makes every tile of the rectangle land.
    void land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) tile(x, y)->setIfTile(true);
    }
};

} // namespace kelto::test
