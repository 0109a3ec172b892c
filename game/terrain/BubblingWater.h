#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto {

/// The mark on the water tile of the last drowning.
class BubblingWater : public Terrain {
public:
    using Terrain::Terrain;
    void registerSerialMembers(plat::SerialMembers& members) override {
        Terrain::registerSerialMembers(members);
        members.add("levelTheme", levelTheme);
    }
    int levelTheme = 0;
    PLAT_SERIAL_CLASS(BubblingWater);
};

} // namespace kelto
