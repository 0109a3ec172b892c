#pragma once
#include <memory>

#include "core/Kinds.h"

namespace kelto {

class Skill;

/// The HUD's five spell buttons and two candy buttons.
class HudSpells {
public:
    virtual ~HudSpells() = default;

    /// Refreshes every spell and candy button (ready or cooling picture, digit, disabled, cancel mark).
    virtual void updateSkills() = 0;
    /// Puts the spell on the next free spell button (none when all five are taken); the hero becomes its owner.
    virtual void addSkill(std::shared_ptr<Skill> skill) = 0;
    /// Puts the candy on a free candy button, the right one first.
    virtual void addScroll(std::shared_ptr<Skill> skill) = 0;
    /// Empties the candy button that holds the candy (the right one tested first).
    virtual void removeScroll(const Skill* skill) = 0;
    /// Empties the five spell buttons; the candy buttons stay.
    virtual void clearAbilitiesAndScrolls() = 0;
    /// Flashes every spell button whose skill is of the kind.
    virtual void playHudFlashes(SkillType type) = 0;
    /// Asks the hero's armed spell to cancel; on success says "Spell Canceled." and refreshes the
    /// buttons. True when it cancelled.
    virtual bool stopCasting() = 0;

    /// Has no buttons.
    static HudSpells& noGame();
};

} // namespace kelto
