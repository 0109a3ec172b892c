/*
 * Loads the font and atlases, builds boards as the running game's level, and dresses the HUD for
 * show. The atlases must be loaded before a board is built, because the clips come from them.
 * build() scatters plain actors and terrain over a random island; the showcase boards instead go
 * through newShowcaseBoard, placement on a fixed grid, then drawShowcaseBoard. The builders share
 * Registry::gameState, so a new board takes the place of the last one there, and buildHud works on
 * that same state.
 */
#include "TestBoard.h"

#include <algorithm>
#include <cstdlib>

#include "actors/Actor.h"
#include "shell/StartupPass.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "hud/Hud.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "terrain/BubblingWater.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/DisplayOrder.h"

namespace kelto::testboard {

bool loadAtlases(const std::string& dataDir, std::string& error) {
    // The root is set first because the reads below look for their files under it.
    plat::Assets::setRoot(dataDir);
    if (!TerrainFactory::loadFont()) {
        error = "cannot read the bitmap font in " + dataDir;
        return false;
    }
    if (!TerrainFactory::loadAtlases()) {
        error = TerrainFactory::loadError();
        return false;
    }
    return true;
}

bool loadAtlasesOnce(const std::string& dataDir) {
    // The static is set on the first call only: later calls get the same answer whatever dataDir
    // they pass, and a failed load is not tried again.
    static const bool ok = [&] {
        std::string error;
        if (!loadAtlases(dataDir, error)) return false;
        // Registered only after a good load. Exit handlers and static destructors run in reverse
        // order, so statics finished before this point still exist when the handler runs. The game
        // state goes before the resources its boards draw with.
        std::atexit([] {
            Registry::gameState.reset();
            TerrainFactory::releaseAll();
        });
        return true;
    }();
    return ok;
}

int tilesetCode(const std::string& name) {
    if (name == "cellar") return Configuration::Cellar;
    if (name == "dungeon") return Configuration::Dungeon;
    if (name == "sewer") return Configuration::Sewer;
    if (name == "caves" || name == "cave") return Configuration::Cave;
    if (name == "castle") return Configuration::Castle;
    return -1;
}

std::shared_ptr<Level> build(const Options& o) {
    runStartupPass();
    // Seeded after the startup pass, so draws made there cannot shift the board. The same seed
    // gives the same board only while the order of draws below stays as it is: one extra draw
    // changes the picks after it.
    plat::Random::seed(o.seed);
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    level->setTileset(o.tileset);

    // The island: rows 2 to 21, each row's ends ragged, and a few holes inside.
    for (int y = 2; y <= 21; ++y) {
        // With draws below 1, row 2 starts at column 3 or 4 and row 21 at 12 or 13. A row is 15 to
        // 17 tiles long, so the furthest reaches column 29.
        const int x0 = 2 + y / 2 + static_cast<int>(plat::Random::next() * 2);
        const int x1 = x0 + 14 + static_cast<int>(plat::Random::next() * 3);
        for (int x = x0; x <= x1 && x < 30; ++x) level->getTileByCoordinates(x, y)->setIfTile(true);
    }
    for (int k = 0; k < 12; ++k) {
        auto& land = level->listOfLandTiles;
        if (land.empty()) break;
        land[static_cast<std::size_t>(plat::Random::next() * land.size())]->addHole();
    }
    auto startTile = level->getTileByCoordinates(level->start.ix(), level->start.iy());
    startTile->setAsStartingTile();
    // Taken off the free list so that landTile() cannot hand the hero's tile to an exit, an orb or
    // a monster.
    std::erase(level->listOfAvailableTiles, startTile);

    const std::string theme = level->getThemeString();
    // Generic so that the feature comes back with its own type, which the tile's exitTile and orb
    // fields are then given.
    auto terrain = [&](auto made, const std::shared_ptr<Tile>& t) {
        made->setTile(t);
        made->setDisplayOrderValue(0.2);
        made->adjustBitmap();
        level->add(made, false);
        return made;
    };
    // Draws a free tile and removes it, so that two features or actors do not share one: with 200
    // free, a draw of 0.5 takes index 100. The list must not be empty, which the monster loop
    // tests before each call.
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
        t->exitTile = terrain(Terrain::create<ExitTile>(), t);
    }
    for (int k = 0; k < 6; ++k) {
        auto t = landTile();
        t->orb = terrain(Terrain::create<Orb>(), t);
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
    // Each figure is a plain Actor, the hero included, not a Player or a Monster. It is tied to
    // its tile from both sides, then entered in listOfActors and on the display.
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
    // The hero must be made before the monsters, because centreOnHero takes the first entry of
    // listOfActors for him.
    actor(ActorType::KELTO, "Kelto_", Configuration::keltoSpriteOffset, startTile);
    // The four kinds take turns, so 24 monsters are six of each and k = 5 is a bat. When the land
    // runs out the board simply holds fewer.
    for (int k = 0; k < o.monsters && !level->listOfAvailableTiles.empty(); ++k) {
        const Kind& kind = kinds[k % std::size(kinds)];
        actor(kind.type, kind.frames, kind.offset, landTile());
    }

    level->drawTiles(true);
    level->drawTheWalls();
    // Sorted last, since only children already on the board can be put in order.
    sortBoardChildren(*level->spriteBitmap);
    return level;
}

std::shared_ptr<Level> newShowcaseBoard(int tileset, int width) {
    runStartupPass();
    plat::Random::seed(1);
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    level->setTileset(tileset);
    // With width 22, row 1 is land from column 1 to 22, while row 24 starts at 12 and is cut at 29
    // instead of reaching 33.
    for (int y = 1; y <= 24; ++y)
        for (int x = rowStart(y); x <= std::min(29, rowStart(y) + width - 1); ++x)
            level->getTileByCoordinates(x, y)->setIfTile(true);
    return level;
}

void drawShowcaseBoard(Level& level) {
    // Called once the features stand, so that the delays begun when they were made, such as the
    // drowning mark's, have run out before the board is drawn.
    plat::Tweener::advance(2.5);
    level.drawTiles(true);
    level.drawTheWalls();
    sortBoardChildren(*level.spriteBitmap);
}

std::shared_ptr<Level> buildTerrainBoard(int tileset, std::vector<LaidTerrain>* laid) {
    auto level = newShowcaseBoard(tileset, 20);
    // Six kinds a row, three columns and three rows apart: room for all but the widest overlays.
    for (TerrainType kind : allEnums<TerrainType>()) {
        const int i = enumIndex(kind);
        // Kind 13 goes to row 3 + 2 * 3 = 9, column 5 + 2 + 3 = 10. The sixth kind of a row stands
        // 17 columns in, within the 20 of land.
        const int y = 3 + (i / 6) * 3;
        auto t = level->getTileByCoordinates(rowStart(y) + 2 + (i % 6) * 3, y);
        // The drowning mark lies under the floor, as it marks water: it goes into a hole of its own.
        if (kind == TerrainType::BubblingWater) t->addHole();
        auto made = TerrainFactory::newTerrain(kind, t);
        // A drowning mark joins the board only as the level's one mark, as a drowning makes it.
        if (auto mark = std::dynamic_pointer_cast<BubblingWater>(made)) {
            t->bubblingWater = mark;
            level->bubblingWater = mark;
        }
        if (laid) laid->push_back({kind, made});
    }
    drawShowcaseBoard(*level);
    return level;
}

std::shared_ptr<plat::Sprite> buildHud() {
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    GameState& game = *Registry::gameState;
    // A score already in the game is kept, though its points are overwritten below; the HUD is
    // made anew on each call.
    if (!game.score) game.score = Score::create();
    auto hud = std::make_shared<Hud>(game);
    game.hud = hud;
    // Five spells, one armed and two cooling, both candy slots, a barrier that flashes, points and a
    // banner; and a line of Quillsh in the dialogue box.
    if (Player* hero = Registry::player) {
        std::shared_ptr<Skill> first;
        int cooling = 0;
        for (SkillType kind : {SkillType::Snowball, SkillType::Floe, SkillType::Flames, SkillType::Dash, SkillType::Jump}) {
            auto spell = SkillFactory::newSkill(kind);
            hero->giveSkill(spell);
            hud->addSkill(spell);
            // Snowball is kept to be armed. The counter moves only for the others, so Floe and
            // Flames (0 and 1) are depleted while Dash and Jump stay ready.
            if (!first) first = spell;
            else if (cooling++ < 2) spell->deplete();
        }
        hero->acquireScroll(SkillFactory::newSkill(SkillType::Blast));
        hero->acquireScroll(SkillFactory::newSkill(SkillType::Gale));
        first->setAsCurrentSpellOrCast();
        // The field is written directly, so the orb needs updateHp() to show it, just as
        // totalPoints needs updateScore().
        hero->hp = 3;
        hud->updateHp();
        hud->updateSkills();
    }
    game.score->totalPoints = 12450;
    hud->updateScore();
    hud->playObjectiveText(TextConversations::levelOneObjective, 0);
    hud->playConversation(std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue(kHudLine, TextConversations::QUILLSH)},
                                                         Configuration::GAME),
                          true);
    return hud;
}

void centreOnHero(const Level& level, float stageW, float stageH) {
    if (level.listOfActors.empty()) return;
    auto hero = level.listOfActors.front()->sprite();
    // The board moves, not the hero: on a 320 x 480 stage with him at (200, 300) it goes to (-40,
    // -60). Without actors it stays where it is.
    level.spriteBitmap->x = stageW / 2 - hero->x;
    level.spriteBitmap->y = stageH / 2 - hero->y;
}

} // namespace kelto::testboard
