#pragma once
// Only the class is needed by the board so far; the monsters work fills it in.
#include "monsters/Monster.h"

namespace kelto {

/// The squid that lives in a water tile.
class Squid : public Monster {
public:
    using Monster::Monster;
    PLAT_SERIAL_CLASS(Squid);
};

} // namespace kelto
