#pragma once
// A monster: an actor that takes a turn, with what the board asks of monsters.
#include "actors/Actor.h"

namespace kelto {

/// An actor the game lets act once per turn (pillars, covers and scene actors are monsters too).
class Monster : public Actor {
public:
    using Actor::Actor;
    virtual bool isAsleep() const { return !awake; }
    /// Wakes a sleeping monster; kinds add what their waking does.
    virtual void wakeUp() {
        if (isAsleep()) awake = true;
    }
    PLAT_SERIAL_CLASS(Monster);
};

} // namespace kelto
