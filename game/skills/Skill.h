#pragma once
// A spell, a candy's one-use spell, or a monster's attack, with its saved settings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Kinds.h"
#include "plat/Serial.h"
#include "world/Direction.h"

namespace kelto {

class Actor;
class Terrain;

/// One ability held by one actor: its kind, discipline, cooldown and the pictures that show it.
class Skill : public plat::ISerialize, public std::enable_shared_from_this<Skill> {
public:
    Skill() = default;
    Skill(SkillType type, DisciplineType discipline);
    explicit Skill(plat::RestoreTag) {}
    ~Skill() override;

    PLAT_SERIAL_CLASS(Skill);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    // ---- Owner and cooldown ----
    /// Sets the holder, then tints it by the cooldown.
    void setOwner(const std::shared_ptr<Actor>& actor);
    std::shared_ptr<Actor> getOwner() const { return owner.lock(); }
    bool isReady() const { return remainingCooldown == 0; }
    int getRemainingCooldown() const { return remainingCooldown; }
    /// One recharge step; on reaching ready the owner's skillIsReady runs and the ready signal shows.
    void handleCooldown();
    /// The full cooldown at once.
    void deplete();
    /// Ready at once, without a signal.
    void resetCooldown();
    void SetRemainingCooldown(int n);
    /// Tints a monster owner grey while the skill cools; nothing for the hero.
    void RecolorOwner();
    /// The end of a use: not armed, full cooldown, the hero disarmed and a used candy's slot emptied.
    virtual void exhaust();

    // ---- Casting ----
    /// A HUD button was tapped: arms a skill that must be aimed, performs any other at once.
    virtual void setAsCurrentSpellOrCast();
    /// Performs the skill in the tapped directions (either may be absent).
    virtual void execute(std::optional<Direction> direction = std::nullopt,
                         std::optional<TiltedDirection> tiltedDirection = std::nullopt);
    /// Disarms; true when disarmed.
    virtual bool cancelCast();
    bool isBeingCast() const { return flagBeingCast; }
    void setCasting(bool flag) { flagBeingCast = flag; }

    // ---- Highlights ----
    /// Replaces this skill's aiming highlights by the set for its kind.
    virtual void createHighlights();
    /// Takes every highlight of this skill off the level.
    void removeHighlights();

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
    /// True while the hero has this skill armed; not saved.
    bool flagBeingCast = false;
    /// The aiming highlights this skill has placed on the board; not saved.
    std::vector<std::shared_ptr<Terrain>> highlights;
    /// The holder; not saved, its holder sets it again after a load.
    std::weak_ptr<Actor> owner;
};

} // namespace kelto
