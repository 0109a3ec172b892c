/*
 * Spawns monsters from a group of portals on staggered turns. Each portal counts its own upkeeps,
 * while the controller deals out the turn numbers and restarts the counts. A portal holds its
 * controller strongly and the controller holds portals weakly, so they do not keep each other
 * alive.
 */
#include "terrain/Portal.h"

#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "effects/EffectFactory.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "save/SerialKinds.h"
#include "sound/SoundManager.h"

namespace kelto {

Portal::Portal(Made made) : Terrain(made, TerrainType::Portal, wallClip("portal", 18)) {}

void Portal::upkeep() {
    ++counter;
    Level* level = Registry::level();
    // The test is for equality, so each deal gives one attempt; if the level is full on that turn,
    // the counter moves past the number. After a deal of 9 the count starts at 0 and the ninth
    // upkeep spawns.
    if (counter == spawnNumber && level && static_cast<int>(level->listOfMonsters.size()) < kMonsterCap) addMonster();
}

void Portal::addMonster() {
    const auto& tile = getTile();
    if (!tile || !tile->isActorFree()) return;
    const auto kind = Utils::randomElement(std::vector<ActorType>{ActorType::Rat, ActorType::Slime, ActorType::Bat});
    ActorFactory::newActor(*kind, tile);
    SoundManager::play("Bomb");
    EffectFactory::newEffect(EffectType::PinkExplosion, tile);
}

void Portal::setSpawnNumber(int n) {
    spawnNumber = n;
    counter = 0;
}

void Portal::registerSerialMembers(plat::SerialMembers& m) {
    Terrain::registerSerialMembers(m);
    m.add("counter", counter).add("spawnNumber", spawnNumber).add("portalController", portalController);
}

void Portal::PostUnserializeInit() {
    Terrain::PostUnserializeInit();
    addClip(wallClip("portal", 12), "default");
    play("default");
}

void PortalController::addPortal(const std::shared_ptr<Portal>& portal) {
    if (!portal) return;
    portals.push_back(portal);
    portal->setPortalController(shared_from_this());
}

void PortalController::newOrder() {
    const auto order = Utils::randomizeArray(std::vector<int>(std::begin(kSpawnNumbers), std::end(kSpawnNumbers)));
    // The dealt numbers all differ, so two portals dealt together do not share a turn. An expired
    // portal is skipped, but its number is not passed on.
    for (std::size_t i = 0; i < portals.size() && i < order.size(); ++i)
        if (auto portal = portals[i].lock()) portal->setSpawnNumber(order[i]);
}

} // namespace kelto
