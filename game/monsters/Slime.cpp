#include "monsters/Slime.h"

#include "levels/Tile.h"

namespace kelto {

void Slime::bounce(Actor& actor) {
    if (&actor == this) return;
    auto keep = actor.self();
    if (bouncedActor.lock().get() == &actor) {
        actor.nextEnemy();
        return;
    }
    const auto tile = getTile();
    actor.getBounced();
    bouncedActor = actor.self();
    if (actor.getTile() != tile) becomeUnflattened();
    stun(1);
}

void Slime::becomeUnflattened() {
    flattened = false;
    play("default");
    setDisplayOrderValue(0.5);
    const auto& tile = getTile();
    if (!tile) return;
    if (tile->getSlime().get() == this) tile->removeSlime(this);
    if (!isDead()) tile->addActor(self());
    heldFunction = nullptr;
}

} // namespace kelto
