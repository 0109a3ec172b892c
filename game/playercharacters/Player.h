#pragma once
// The hero. Only his identity is needed by the board so far; the hero work
// fills in taps, walking, spells and candy.
#include <memory>
#include <vector>

#include "actors/Actor.h"

namespace kelto {

class Skill;

/// The hero the player guides.
class Player : public Actor {
public:
    using Actor::Actor;
    PLAT_SERIAL_CLASS(Player);
    bool isPlayer() const override { return true; }

    /// His spells in the order they were given.
    std::vector<std::shared_ptr<Skill>> skillArray;
};

} // namespace kelto
