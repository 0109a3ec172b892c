#include "terrain/Terrain.h"

#include "core/Registry.h"
#include "save/SerialKinds.h"
#include "states/GameState.h"

namespace kelto {

Terrain::Terrain(TerrainType type, std::shared_ptr<plat::MovieClip> defaultClip)
    : AnimatedObject(std::move(defaultClip)), terrainType(type) {}

Terrain::Terrain(plat::RestoreTag tag) : AnimatedObject(tag), remainingLifetime(0) {}

Terrain::~Terrain() = default;

void Terrain::addToUpkeepList() {
    if (!Registry::gameState) return;
    Registry::gameState->listOfUpkeepables.push_back(std::static_pointer_cast<Terrain>(shared_from_this()));
}

void Terrain::registerSerialMembers(plat::SerialMembers& members) {
    AnimatedObject::registerSerialMembers(members);
    members.add("terrainType", terrainType).add("remainingLifetime", remainingLifetime);
}

} // namespace kelto
