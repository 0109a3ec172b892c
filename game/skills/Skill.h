#pragma once
// A spell, a candy's one-use spell, or a monster's attack, with its saved settings.
#include <memory>
#include <string>

#include "core/Kinds.h"
#include "plat/Serial.h"

namespace kelto {

class Actor;

/// One ability held by one actor: its kind, discipline, cooldown and the pictures that show it.
class Skill : public plat::ISerialize {
public:
    Skill() = default;
    Skill(SkillType type, DisciplineType discipline);
    explicit Skill(plat::RestoreTag) {}
    ~Skill() override;

    PLAT_SERIAL_CLASS(Skill);
    void registerSerialMembers(plat::SerialMembers& members) override;

    int tier = 0;
    DisciplineType disciplineType = DisciplineType::Ice;
    SkillType skillType = SkillType::Snowball;
    int maxCooldown = 0;
    int remainingCooldown = 0;
    int baseDamage = 0;
    DamageType damageType = DamageType::NORMAL;
    int range = 0;
    int duration = 0;
    std::string hudImage;
    std::string hudImageInactive;
    bool mustBeCast = false;
    std::string skillPickerText;
    std::string candyName = "candy_curse";
    std::string smallCandyName = "candy_small_curse";
    bool canBeScroll = false;
    bool flagIsDisabled = false;
    /// The holder; not saved, its holder sets it again after a load.
    std::weak_ptr<Actor> owner;
};

} // namespace kelto
