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

    /// Takes the candy or note lying on his tile when a slot is free or it is a note.
    void checkForScroll();

    /// His spells in the order they were given.
    std::vector<std::shared_ptr<Skill>> skillArray;
    /// The armed spell; not saved.
    std::shared_ptr<Skill> currentSkill;
    /// The two candy slots; the right one fills first.
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
};

} // namespace kelto
