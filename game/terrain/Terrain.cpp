#include "terrain/Terrain.h"

#include "save/SerialKinds.h"
#include "services/Service.h"
#include "services/UpkeepList.h"

namespace kelto {

Terrain::Terrain(Made, TerrainType type, std::shared_ptr<plat::MovieClip> defaultClip)
    : AnimatedObject(std::move(defaultClip)), terrainType(type) {}

Terrain::Terrain(plat::RestoreTag tag) : AnimatedObject(tag), remainingLifetime(0) {}

Terrain::~Terrain() = default;

void Terrain::addToUpkeepList() {
    Service<UpkeepList>::get().addUpkeepable(std::static_pointer_cast<Terrain>(shared_from_this()));
}

void Terrain::registerSerialMembers(plat::SerialMembers& members) {
    AnimatedObject::registerSerialMembers(members);
    members.add("terrainType", terrainType).add("remainingLifetime", remainingLifetime);
}

} // namespace kelto
