#pragma once
// Only the class is needed by the board so far; the monsters work fills it in.
#include "monsters/Monster.h"

namespace kelto {

/// A slime; lying flattened it fills a tile's slime slot instead of its solid-actor slot.
class Slime : public Monster {
public:
    using Monster::Monster;
    PLAT_SERIAL_CLASS(Slime);
};

} // namespace kelto
