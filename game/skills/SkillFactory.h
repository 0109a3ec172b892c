#pragma once
// Builds every kind of skill with its settings. The settings of each kind are
// one row of the table in SkillFactory.cpp; a kind with a class of its own
// gets that class, which takes its values from the same row.
#include <memory>
#include <optional>
#include <string>

#include "core/Kinds.h"

namespace kelto {

class Skill;

/// One kind's settings as a new skill of that kind has them.
struct SkillRow {
    SkillType kind;
    DisciplineType discipline;
    int tier;
    int maxCooldown;
    /// The remaining cooldown of a new skill; 0 is ready at once.
    int startCooldown;
    int range;
    int baseDamage;
    DamageType damageType;
    bool mustBeCast;
    bool canBeScroll;
    int duration;
    /// The HUD candy button's and the board candy's pictures; nullptr keeps the defaults.
    const char* candyName;
    const char* smallCandyName;
    /// The spell picker's text before the maximum cooldown and ")"; empty for kinds without one.
    const char* pickerPrefix;
};

/// Builds skills by kind with their settings.
class SkillFactory {
public:
    SkillFactory() = delete;
    /// A new skill of the kind with no owner; none without a kind and for Injection. A tutorial
    /// variant carries the kind and values of the spell it derives from.
    static std::shared_ptr<Skill> newSkill(std::optional<SkillType> type);
    /// The settings of a kind; nullptr for a kind the factory makes nothing of (Injection) and for the
    /// charge and the tutorial variants, which take theirs from their classes.
    static const SkillRow* row(SkillType type);
    /// Writes the row's values into the skill, the start cooldown straight into the field.
    static void applyRow(Skill& skill, const SkillRow& row);
};

} // namespace kelto
