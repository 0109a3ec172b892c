#pragma once
// The hero. Only his identity is needed by the board so far; the hero work
// fills in taps, walking, spells and candy.
#include "actors/Actor.h"

namespace kelto {

/// The hero the player guides.
class Player : public Actor {
public:
    using Actor::Actor;
    PLAT_SERIAL_CLASS(Player);
    bool isPlayer() const override { return true; }
};

} // namespace kelto
