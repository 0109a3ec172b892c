#pragma once
#include "core/Kinds.h"

namespace kelto {

/// The game screen's spell grants to the running game's hero, each spell also put on the HUD.
class SpellGrants {
public:
    virtual ~SpellGrants() = default;

    /// A new spell of the kind, unless the hero holds one of that kind.
    virtual void giveSpecificSkill(SkillType kind) = 0;
    /// The hero's spells cleared, then a new Snowball and a new Floe, in that order.
    virtual void giveStoryModeStartingSkills() = 0;

    /// Grants nothing.
    static SpellGrants& noGame();
};

} // namespace kelto
