#pragma once
#include <memory>

#include "monsters/Monster.h"

namespace kelto {

/// A slime; lying flattened it fills a tile's slime slot instead of its solid-actor slot and
/// launches the first actor that lands on it.
class Slime : public Monster {
public:
    using Monster::Monster;
    PLAT_SERIAL_CLASS(Slime);

    /// The springboard: launches the actor along its facing, once per turn cycle.
    virtual void bounce(Actor& actor);
    /// Stands up again: leaves the slime slot for the actor slot (unless dead).
    void becomeUnflattened();

    bool flattened = false;
    std::weak_ptr<Actor> bouncedActor;
};

} // namespace kelto
