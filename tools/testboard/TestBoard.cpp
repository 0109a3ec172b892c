#include "TestBoard.h"

#include <algorithm>
#include <cstdlib>

#include "actors/Actor.h"
#include "shell/StartupPass.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "states/GameState.h"
#include "terrain/BubblingWater.h"
#include "terrain/ExitTile.h"
#include "terrain/Orb.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"
#include "world/DisplayOrder.h"

namespace kelto::testboard {

bool loadAtlases(const std::string& dataDir, std::string& error) {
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
    static const bool ok = [&] {
        std::string error;
        if (!loadAtlases(dataDir, error)) return false;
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
    plat::Random::seed(o.seed);
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    level->setTileset(o.tileset);

    // The island: rows 2 to 21, each row's ends ragged, and a few holes inside.
    for (int y = 2; y <= 21; ++y) {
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
    std::erase(level->listOfAvailableTiles, startTile);

    const std::string theme = level->getThemeString();
    auto terrain = [&](auto made, const std::shared_ptr<Tile>& t) {
        made->setTile(t);
        made->setDisplayOrderValue(0.2);
        made->adjustBitmap();
        level->add(made, false);
        return made;
    };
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
        const Kind& kind = kinds[k % std::size(kinds)];
        actor(kind.type, kind.frames, kind.offset, landTile());
    }

    level->drawTiles(true);
    level->drawTheWalls();
    sortBoardChildren(*level->spriteBitmap);
    return level;
}

std::shared_ptr<Level> buildTerrainBoard(int tileset, std::vector<LaidTerrain>* laid) {
    runStartupPass();
    plat::Random::seed(1);
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    level->setTileset(tileset);
    // Land that lies square on the screen: each row starts half a column further right.
    auto rowStart = [](int y) { return (y + 1) / 2; };
    for (int y = 1; y <= 24; ++y)
        for (int x = rowStart(y); x <= std::min(29, rowStart(y) + 19); ++x)
            level->getTileByCoordinates(x, y)->setIfTile(true);
    // Six kinds a row, three columns and three rows apart: room for all but the widest overlays.
    for (TerrainType kind : allEnums<TerrainType>()) {
        const int i = enumIndex(kind);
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
    plat::Tweener::advance(2.5);
    level->drawTiles(true);
    level->drawTheWalls();
    sortBoardChildren(*level->spriteBitmap);
    return level;
}

std::shared_ptr<plat::Sprite> buildHud() {
    auto hud = std::make_shared<plat::Sprite>();
    hud->touchable = false;
    auto picture = [&](const std::string& name, float x, float y) {
        auto img = std::make_shared<plat::Image>(TerrainFactory::getTexture(TerrainFactory::textureAtlas, name));
        img->x = x;
        img->y = y;
        hud->addChild(img);
    };
    // The top bar: barrier, score and the menu button.
    auto bar = std::make_shared<plat::Quad>(320, 36, 0x101820);
    bar->setAlpha(0.8f);
    hud->addChild(bar);
    for (int i = 0; i < 7; ++i) picture("hud_abomhealth_0" + std::to_string(i), 8 + 14.0f * i, 6);
    picture("hud_backbutton", 280, 2);
    // The bottom bar: three spell buttons with their cool-downs, and the highlight on one.
    auto bottom = std::make_shared<plat::Quad>(320, 70, 0x101820);
    bottom->y = 410;
    bottom->setAlpha(0.8f);
    hud->addChild(bottom);
    const char* spells[] = {"ice", "air", "fire"};
    for (int i = 0; i < 3; ++i) {
        picture(std::string("hud_cd_") + spells[i] + "_" + std::to_string(2 * i + 1), 20 + 100.0f * i, 418);
    }
    picture("hud_button_highlight", 20, 418);
    picture("hud_cancelbutton", 250, 360);
    // A message panel with its text, the score and the turn count.
    auto panel = std::make_shared<plat::Quad>(240, 74, 0x000000);
    panel->x = 40;
    panel->y = 300;
    panel->setAlpha(0.6f);
    hud->addChild(panel);
    auto text = [&](int x, int y, float w, float h, int size, const std::string& line) {
        auto field = KeltoTextField::create(x, y, w, h, size, 0xFFFFFF);
        field->setText(line);
        hud->addChild(field);
    };
    text(48, 304, 225, 70, 19, "Kelto, the barrier is failing. Walk to the glowing exit!");
    text(120, 8, 120, 24, 16, "Score 12450");
    text(200, 448, 110, 24, 14, "Turn 37");
    return hud;
}

void centreOnHero(const Level& level, float stageW, float stageH) {
    if (level.listOfActors.empty()) return;
    auto hero = level.listOfActors.front()->sprite();
    level.spriteBitmap->x = stageW / 2 - hero->x;
    level.spriteBitmap->y = stageH / 2 - hero->y;
}

} // namespace kelto::testboard
