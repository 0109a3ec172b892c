#pragma once
// The hero. Only his identity is needed by the board so far; the hero work
// fills in taps, walking, spells and candy.
#include <memory>
#include <optional>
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

    // ---- What the monster attacks do to him ----
    /// The hit effect of a monster's blow on his tile, shifted toward the attacker.
    void playDamageEffects(const Actor& attacker);
    /// A shove by a monster attack (the attacker has passed him the torch); no damage.
    void getShoved(int distance, const Actor& attacker);
    /// A stone thrown at him from the direction (the thrower has passed him the torch).
    void getRocked(Direction direction);
    /// The curse attack: its effect, a cursed candy into a free slot, and a hit unless protected.
    void getCurseAttacked(const Actor& attacker);
    /// Leaves the level through the exit he stands on.
    void endLevel();

    /// His spells in the order they were given.
    std::vector<std::shared_ptr<Skill>> skillArray;
    /// The armed spell; not saved.
    std::shared_ptr<Skill> currentSkill;
    /// The two candy slots; the right one fills first.
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
    /// The direction of the jump in progress; none between jumps.
    std::optional<TiltedDirection> jumpDirection;
};

} // namespace kelto
