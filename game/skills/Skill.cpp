#include "skills/Skill.h"

#include "save/SerialKinds.h"

namespace kelto {

Skill::Skill(SkillType type, DisciplineType discipline) : disciplineType(discipline), skillType(type) {}

Skill::~Skill() = default;

void Skill::registerSerialMembers(plat::SerialMembers& m) {
    m.add("tier", tier)
        .add("disciplineType", disciplineType)
        .add("skillType", skillType)
        .add("maxCooldown", maxCooldown)
        .add("remainingCooldown", remainingCooldown)
        .add("baseDamage", baseDamage)
        .add("damageType", damageType)
        .add("range", range)
        .add("duration", duration)
        .add("hudImage", hudImage)
        .add("hudImageInactive", hudImageInactive)
        .add("mustBeCast", mustBeCast)
        .add("skillPickerText", skillPickerText)
        .add("candyName", candyName)
        .add("smallCandyName", smallCandyName)
        .add("canBeScroll", canBeScroll)
        .add("flagIsDisabled", flagIsDisabled);
}

} // namespace kelto
