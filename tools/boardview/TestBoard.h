/*
 * Sets up a complete level without playing the game: loadAtlases stores the wall and character
 * sheets in TerrainFactory, and build takes its clips from there, so it must be called first.
 * tilesetCode turns a name into the code that Options carries. build shapes the land, then hands
 * out free tiles to exits, orbs and monsters, and finally draws and sorts. The placing draws on
 * one seeded random sequence, so adding, removing or moving a draw changes the rest of the board
 * for a given seed.
 */
#pragma once
// A busy test board for drawing tools and benchmarks: an island of land with
// holes, water round it, the wall frame, and actors and terrain standing on
// it, all drawn from the generated atlases.
#include <memory>
#include <string>

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "shell/StartupPass.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "plat/Services.h"
#include "states/GameState.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "terrain/TerrainFactory.h"
#include "world/DisplayOrder.h"

namespace kelto::testboard {

/// Loads the two atlases from dataDir at once; false with a message when a file is missing or bad.
inline bool loadAtlases(const std::string& dataDir, std::string& error) {
    try {
        // The root comes first, as the loads below give bare file names.
        plat::Assets::setRoot(dataDir);
        auto wall = plat::Assets::loadBitmap("wallsheet.png");
        TerrainFactory::wallAtlas = std::make_shared<plat::TextureAtlas>(
            plat::Texture::fromBitmap(*wall), plat::Assets::loadText("wallsheet.xml"), "wallsheet.xml");
        auto chars = plat::Assets::loadBitmap("KeltoCharacters.png");
        TerrainFactory::textureAtlas = std::make_shared<plat::TextureAtlas>(
            plat::Texture::fromBitmap(*chars), plat::Assets::loadText("KeltoCharacters.xml"), "KeltoCharacters.xml");
        return true;
    } catch (const std::exception& e) {
        // A failure in any load ends here. The wall atlas may already have been replaced when the
        // character sheet fails, so don't use the pair after false.
        error = e.what();
        return false;
    }
}

// Matches exact lower-case names, with two spellings for the cave. Any other name gives -1, which
// the caller should check for before filling in Options.
inline int tilesetCode(const std::string& name) {
    if (name == "cellar") return Configuration::Cellar;
    if (name == "dungeon") return Configuration::Dungeon;
    if (name == "sewer") return Configuration::Sewer;
    if (name == "caves" || name == "cave") return Configuration::Cave;
    if (name == "castle") return Configuration::Castle;
    return -1;
}

// The monster count is an upper limit, since placing stops when the free tiles run out. It doesn't
// include the KELTO actor.
struct Options {
    int tileset = Configuration::Cellar;
    uint64_t seed = 1;
    int monsters = 24;
};

/// Builds and draws the board as a new level does, as the running game's level.
inline std::shared_ptr<Level> build(const Options& o) {
    runStartupPass();
    // Seeded after the start-up pass, so the board's sequence begins at o.seed whatever that pass
    // drew.
    plat::Random::seed(o.seed);
    // An existing game state is kept, but its level is replaced by this one.
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    level->setTileset(o.tileset);

    // The island: rows 2 to 21, each row's ends ragged, and a few holes inside.
    for (int y = 2; y <= 21; ++y) {
        // The half-row term slants the island to the right: row 2 starts at column 3 or 4, row 21
        // at 12 or 13. Each row is 15 to 17 tiles wide.
        const int x0 = 2 + y / 2 + static_cast<int>(plat::Random::next() * 2);
        const int x1 = x0 + 14 + static_cast<int>(plat::Random::next() * 3);
        for (int x = x0; x <= x1 && x < 30; ++x) level->getTileByCoordinates(x, y)->setIfTile(true);
    }
    for (int k = 0; k < 12; ++k) {
        auto& land = level->listOfLandTiles;
        // The list and its size are read afresh on each pass, so the index still fits if addHole
        // shortens the list. An empty list has no valid index.
        if (land.empty()) break;
        land[static_cast<std::size_t>(plat::Random::next() * land.size())]->addHole();
    }
    auto startTile = level->getTileByCoordinates(level->start.ix(), level->start.iy());
    startTile->setAsStartingTile();
    // Taking the start tile off the free list keeps landTile from putting terrain or a monster on
    // it.
    std::erase(level->listOfAvailableTiles, startTile);

    const std::string theme = level->getThemeString();
    // Generic so that it returns the same pointer type it was given, which lets the caller store
    // the result in exitTile or orb. The display order of 0.2 is lower than the actors' 0.5.
    auto terrain = [&](auto made, const std::shared_ptr<Tile>& t) {
        made->setTile(t);
        made->setDisplayOrderValue(0.2);
        made->adjustBitmap();
        level->add(made, false);
        return made;
    };
    // Draws a free tile and removes it, so no two pieces share one. The list must not be empty.
    // The pointer is copied before the erase, which would otherwise drop or shift the entry.
    auto landTile = [&]() {
        auto& free = level->listOfAvailableTiles;
        const std::size_t i = static_cast<std::size_t>(plat::Random::next() * free.size());
        auto t = free[i];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        return t;
    };
    for (int k = 0; k < 3; ++k) {
        auto t = landTile();
        t->isExit = true;
        t->exitTile = terrain(Terrain::create<ExitTile>(
                                  TerrainType::ExitTile,
                                  TerrainFactory::newClip(TerrainFactory::wallAtlas, theme + "exit_tile_active_", 12)),
                              t);
    }
    for (int k = 0; k < 6; ++k) {
        auto t = landTile();
        t->orb = terrain(Terrain::create<Orb>(TerrainType::Orb, TerrainFactory::newClip(TerrainFactory::wallAtlas,
                                                                                       theme + "powertile_active_", 12)),
                         t);
    }

    struct Kind {
        ActorType type;
        const char* frames;
        IntPoint offset;
    };
    const Kind kinds[] = {
        {ActorType::Rat, "Rat_", Configuration::ratSpriteOffset},
        {ActorType::Bat, "Bat_", Configuration::BatSpriteOffset},
        {ActorType::Brute, "Brute_", Configuration::bruteSpriteOffset},
        {ActorType::Slime, "Slime_not_flat", Configuration::slimeSpriteOffset},
    };
    ShadowOffsets shadows;
    // Links both ways: the actor knows its tile and the tile lists the actor. adjustBitmap runs
    // after the offset, shadow and tile are set; keep that order when adding steps.
    auto actor = [&](ActorType type, const char* frames, IntPoint offset, const std::shared_ptr<Tile>& t) {
        auto a = std::make_shared<Actor>(type, TerrainFactory::newClip(TerrainFactory::textureAtlas, frames, 12));
        a->offset = offset;
        a->setDisplayOrderValue(0.5);
        a->createShadow(shadows.get(type));
        a->setTile(t);
        t->addActor(a);
        a->adjustBitmap();
        level->listOfActors.push_back(a);
        level->add(a, false);
        return a;
    };
    actor(ActorType::KELTO, "Kelto_", Configuration::keltoSpriteOffset, startTile);
    for (int k = 0; k < o.monsters && !level->listOfAvailableTiles.empty(); ++k) {
        // Cycles through the four kinds, so 24 monsters make six of each, and k = 5 gives a Bat.
        const Kind& kind = kinds[k % std::size(kinds)];
        actor(kind.type, kind.frames, kind.offset, landTile());
    }

    level->drawTiles(true);
    level->drawTheWalls();
    // Sorting comes last so that it covers the children added by both the placing and the drawing.
    sortBoardChildren(*level->spriteBitmap);
    return level;
}

} // namespace kelto::testboard
