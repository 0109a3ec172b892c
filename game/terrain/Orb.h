#pragma once
#include <string>

#include "terrain/Terrain.h"

namespace kelto {

/// A power tile: claiming an active one recharges the hero's spells, then it fades. Not upkept in play.
class Orb : public Terrain {
public:
    explicit Orb(Made made);
    explicit Orb(plat::RestoreTag tag) : Terrain(tag), active(false) {}
    void addToUpkeepList() override {}

    bool isActive() const { return active; }
    /// Fades the orb for good, except on the story's boss fight, where it stays active.
    void deactivate();

    PLAT_SERIAL_CLASS(Orb);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    bool active = true;
    std::string levelTheme;

private:
    void buildClips();
};

} // namespace kelto
