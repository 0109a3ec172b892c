#pragma once
#include "terrain/Terrain.h"

namespace kelto {

class Actor;

/// An air vortex that bounces the actor who enters it, then disperses.
class Current : public Terrain {
public:
    explicit Current(Made made);
    explicit Current(plat::RestoreTag tag) : Terrain(tag) {}

    /// Shows the exit clip and clears the tile's vortex slot; the spent vortex leaves the level's lists.
    void disperse();
    /// Bounces the actor and disperses.
    void bounce(Actor& actor);
    void playActive() { play("active"); }

    PLAT_SERIAL_CLASS(Current);
    void PostUnserializeInit() override;

private:
    void buildClips();
};

} // namespace kelto
