#pragma once
#include "core/Kinds.h"

namespace kelto {

/// The game screen's spell grants to the running game's hero, each spell also put on the HUD.
class SpellGrants {
public:
    virtual ~SpellGrants() = default;

    /// A new spell of a normal kind the hero does not hold, drawn with equal chance.
    virtual void giveRandomSkill() = 0;
    /// A new ultimate spell of a kind drawn with equal chance; in Madness none when the hero already
    /// holds an ultimate.
    virtual void giveRandomUltimate() = 0;
    /// A new spell of the kind, unless the hero holds one of that kind.
    virtual void giveSpecificSkill(SkillType kind) = 0;
    /// The hero's spells cleared, then a new Snowball and a new Floe, in that order.
    virtual void giveStoryModeStartingSkills() = 0;

    /// Grants nothing.
    static SpellGrants& noGame();
};

} // namespace kelto
