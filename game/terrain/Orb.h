#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto {

/// An orb that recharges the hero's spells when he claims it; exits and orbs are not upkept during play.
class Orb : public Terrain {
public:
    using Terrain::Terrain;
    explicit Orb(plat::RestoreTag tag) : Terrain(tag), active(false) {}
    void addToUpkeepList() override {}
    void registerSerialMembers(plat::SerialMembers& members) override {
        Terrain::registerSerialMembers(members);
        members.add("active", active).add("levelTheme", levelTheme);
    }
    bool active = true;
    int levelTheme = 0;
    PLAT_SERIAL_CLASS(Orb);
};

} // namespace kelto
