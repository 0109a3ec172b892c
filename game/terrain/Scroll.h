#pragma once
// Only what the tiles ask of this kind is here so far; the terrain work fills
// in its clips, rules and the rest of its saved members.
#include "terrain/Terrain.h"

namespace kelto {

/// A candy (a one-use spell) or a note lying on a tile.
class Scroll : public Terrain {
public:
    using Terrain::Terrain;
    PLAT_SERIAL_CLASS(Scroll);
};

} // namespace kelto
