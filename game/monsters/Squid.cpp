#include "monsters/Squid.h"

#include "levels/Tile.h"

namespace kelto {

void Squid::bounce(Actor& actor) {
    auto keep = actor.self();
    if (!hasBounced) {
        hasBounced = true;
        actor.reverseBounce();
        return;
    }
    die();
    actor.drown();
}

void Squid::die() {
    auto keep = self();
    if (const auto& tile = getTile(); tile && tile->getSquid().get() == this) tile->removeSquid();
    Monster::die();
}

void Squid::upkeep() {
    hasBounced = false;
    Monster::upkeep();
}

} // namespace kelto
