#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto {

/// Ice that makes a water tile walkable for a while.
class Floe : public Terrain {
public:
    using Terrain::Terrain;
    PLAT_SERIAL_CLASS(Floe);
};

} // namespace kelto
