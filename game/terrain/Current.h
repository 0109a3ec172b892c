#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto { class Actor; }

namespace kelto {

/// An air vortex that bounces the actor who enters it.
class Current : public Terrain {
public:
    using Terrain::Terrain;
    void disperse();
    /// Bounces the actor and disperses.
    void bounce(Actor& actor);
    PLAT_SERIAL_CLASS(Current);
};

} // namespace kelto
