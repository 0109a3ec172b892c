#pragma once
#include <string>

#include "terrain/Terrain.h"

namespace kelto {

/// The mark on the water tile of the last drowning, where a second drowning summons a squid.
class BubblingWater : public Terrain {
public:
    explicit BubblingWater(Made made);
    explicit BubblingWater(plat::RestoreTag tag) : Terrain(tag) {}

    PLAT_SERIAL_CLASS(BubblingWater);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    /// The tileset prefix of the level it was made on; empty when none ran.
    std::string levelTheme;
};

} // namespace kelto
