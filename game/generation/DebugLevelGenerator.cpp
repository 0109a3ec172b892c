/*
 * Turns the selected DebugLevelPackage into a board and hands its spells to the hero. createLevel
 * makes a level and createDebugLevel fills it in a fixed order: start, land, pillars, water,
 * floes, flames, currents, actors, squids. The listed entries pass through placeFor, which shifts
 * package coordinates to board coordinates and relies on the start tile being marked first.
 */
#include "generation/DebugLevelGenerator.h"

#include <fmt/format.h>

#include "core/Kinds.h"
#include "core/Registry.h"
#include "generation/DebugLevelPackage.h"
#include "generation/DebugLevelPackageManager.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "services/HudSpells.h"
#include "services/RunningGame.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"

namespace kelto {

namespace {
void traceSkip(const std::string& what, const IntPoint& p, const char* why) {
    PLAT_TRACE("DebugLevelGenerator", "createDebugLevel",
               fmt::format("skipped {} at package ({}, {}): {}", what, p.ix(), p.iy(), why));
}
} // namespace

std::shared_ptr<Level> DebugLevelGenerator::loadLevel(std::shared_ptr<Level> saved) {
    level = saved;
    Service<RunningGame>::get().setCurrentLevel(saved);
    currentLevelIndex = 0;
    return saved;
}

void DebugLevelGenerator::grantPlayerSkills() {
    Player* hero = Registry::player;
    const auto& package = DebugLevelPackageManager::getInstance().selectedPackage;
    if (!hero || !package) return;
    // The package's spells serve as patterns: just skillType is read, so five Jump entries give
    // the hero five separate Jump spells. The HUD gets the same objects as the hero.
    for (const auto& kind : package->arraySkills) {
        if (!kind) continue;
        auto spell = SkillFactory::newSkill(kind->skillType);
        if (!spell) continue;
        hero->giveSkill(spell);
        Service<HudSpells>::get().addSkill(spell);
    }
}

std::shared_ptr<Level> DebugLevelGenerator::createLevel() {
    makeLevel();
    // With no package selected, the level from makeLevel is returned unfilled.
    if (const auto& package = DebugLevelPackageManager::getInstance().selectedPackage) createDebugLevel(*package);
    return level;
}

std::shared_ptr<Tile> DebugLevelGenerator::placeFor(const IntPoint& p, const std::string& what) const {
    auto t = level->getTileByCoordinates(p.ix() + BorderOffset, p.iy() + BorderOffset);
    if (!t) {
        traceSkip(what, p, "off the board");
        return nullptr;
    }
    if (t->isStartingTile()) {
        traceSkip(what, p, "on the start tile");
        return nullptr;
    }
    return t;
}

void DebugLevelGenerator::createDebugLevel(const DebugLevelPackage& package) {
    const int w = package.iLevelWidth, h = package.iLevelHeight;
    level->setTileset(package.iTileSet);
    level->fillMatrixWithNewTiles();
    // Package start (6, 6) becomes board (16, 16). The tile is marked before entries are placed,
    // because placeFor refuses them by that mark.
    level->start = package.positionStarting.addNew(IntPoint(BorderOffset, BorderOffset));
    if (auto start = level->getTileByCoordinates(level->start.ix(), level->start.iy())) start->setAsStartingTile();
    else traceSkip("the start", package.positionStarting, "off the board");

    int offBoard = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The start gets no exit or orb here, even when it lies in the last column.
            if (IntPoint(x, y) == package.positionStarting) continue;
            auto t = level->getTileByCoordinates(x + BorderOffset, y + BorderOffset);
            if (!t) {
                ++offBoard;
                continue;
            }
            t->setIfTile(true);
            if (x == w - 1) t->giveExit();
            // Orbs go inside the rectangle's rim: a 6 x 6 package has them on x and y from 1 to 4,
            // a 2 x 2 one has none.
            if (x > 0 && x < w - 1 && y > 0 && y < h - 1) t->giveOrb();
        }
    if (offBoard)
        PLAT_TRACE("DebugLevelGenerator", "createDebugLevel",
                   fmt::format("{} land tiles of the {} x {} package lie off the board and are not laid", offBoard, w, h));

    for (const IntPoint& p : package.arrayPillars)
        if (auto t = placeFor(p, "a pillar")) {
            if (t->hasAnActor()) traceSkip("a pillar", p, "the tile holds an actor");
            else t->addPillar();
        }
    // Water undoes land laid above, so it must follow that loop. Floes come after it: package 0
    // names (3, 0) in both lists, so board tile (13, 10) becomes water first and then gets its
    // floe.
    for (const IntPoint& p : package.arrayWater)
        if (auto t = placeFor(p, "water")) t->setIfTile(false);
    for (const IntPoint& p : package.arrayFloes)
        if (auto t = placeFor(p, "a floe")) t->addFloe();
    for (const IntPoint& p : package.arrayFlames)
        if (auto t = placeFor(p, "a flame")) t->addFlame();
    for (const IntPoint& p : package.arrayCurrents)
        if (auto t = placeFor(p, "a current")) t->addCurrent();

    // Squids are checked against other squids only, so an actor on the tile does not stop one.
    // Squids from the actor list and from arraySquids both come through here.
    auto placeSquid = [](const std::shared_ptr<Tile>& t, const IntPoint& p, const std::string& what) {
        if (t->hasSquid()) traceSkip(what, p, "the tile holds a squid");
        else ActorFactory::newActor(ActorType::Squid, t);
    };
    for (const DebugLevelActor& a : package.arrayActors) {
        const std::string what(name(a.actorType));
        auto t = placeFor(a.actorPosition, what);
        if (!t) continue;
        if (a.actorType == ActorType::Squid) placeSquid(t, a.actorPosition, what);
        else if (t->hasAnActor()) traceSkip(what, a.actorPosition, "the tile holds an actor");
        else ActorFactory::newActor(a.actorType, t);
    }
    for (const IntPoint& p : package.arraySquids)
        if (auto t = placeFor(p, "a squid")) placeSquid(t, p, "a squid");
}

} // namespace kelto
