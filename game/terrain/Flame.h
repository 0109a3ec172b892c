#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto { class Actor; }

namespace kelto {

/// Fire that burns the next actor to stand in it.
class Flame : public Terrain {
public:
    using Terrain::Terrain;
    void burn(Actor& actor);
    PLAT_SERIAL_CLASS(Flame);
};

} // namespace kelto
