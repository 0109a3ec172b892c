#pragma once
// A spell, a candy's one-use spell, or a monster's attack: its kind, discipline
// and cooldown, the casting lifecycle the HUD and the hero drive, the aiming
// highlights it lays on the board, the picture names the HUD asks for, and its
// saved members. The plain class performs the monster attacks and the cursed
// candy by kind; the hero's spells and the charge override execute.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Kinds.h"
#include "plat/Serial.h"
#include "world/Direction.h"

namespace kelto {

class Actor;
class Player;
class Terrain;
class Tile;

/// One ability held by one actor: its kind, discipline, cooldown and the pictures that show it.
class Skill : public plat::ISerialize, public std::enable_shared_from_this<Skill> {
public:
    Skill() = default;
    Skill(std::optional<SkillType> type, DisciplineType discipline);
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
    /// One recharge step; on reaching ready the owner's skillIsReady runs and the ready signal shows
    /// (a flash on a monster's tile, the HUD buttons of the kind for the hero).
    void handleCooldown();
    /// The full cooldown at once.
    void deplete();
    /// Ready at once, without a signal.
    void resetCooldown();
    void SetRemainingCooldown(int n);
    /// Tints a monster owner grey while the skill cools and untints it when ready; nothing for the hero.
    void RecolorOwner();
    /// The end of a use: not armed, full cooldown, the hero disarmed and a used candy's slot emptied,
    /// then the HUD's buttons refreshed.
    virtual void exhaust();

    // ---- Casting ----
    /// A HUD button was tapped: arms a skill that must be aimed (highlights and its help message),
    /// performs any other at once.
    virtual void setAsCurrentSpellOrCast();
    /// Performs the skill in the tapped directions (either may be absent). The plain class performs
    /// the monster attack or the cursed candy of its kind.
    virtual void execute(std::optional<Direction> direction = std::nullopt,
                         std::optional<TiltedDirection> tiltedDirection = std::nullopt);
    /// Disarms (highlights off, the hero's armed spell none, the sound "cantcast"); true when disarmed.
    virtual bool cancelCast();
    bool isBeingCast() const { return flagBeingCast; }
    void setCasting(bool flag) { flagBeingCast = flag; }
    /// Moves the owner one tile toward a random highlight, when that highlight lies on a straight line.
    void highlightedRandomMove();

    // ---- Highlights ----
    /// Replaces this skill's aiming highlights by the set for its kind.
    virtual void createHighlights();
    /// Takes every highlight of this skill off the level, the last laid first.
    void removeHighlights();
    bool isTileHighlighted(const std::shared_ptr<Tile>& tile) const;
    /// The tiles the six tilted directions reach from the owner's tile, those on the board only, in the
    /// order TN, TS, TNE, TNW, TSE, TSW that the Flames burn them.
    std::vector<std::shared_ptr<Tile>> getFlamesTiles() const;
    /// The directions in which an actor stands within three tiles of the owner and may be aimed at.
    std::vector<Direction> findProjectileDirections() const;
    /// A highlight of the discipline on the first actor within three tiles in each direction.
    void addHighlightToFirstActor(DisciplineType discipline, const std::vector<Direction>& directions);
    /// An Air highlight on tile (x, y) unless it is off the board or surrounded; true when laid.
    bool highlightTileIfNotSurrounded(int x, int y);

    // ---- Pictures and names ----
    std::string assetStringHudOn() const;
    std::string assetStringHudOff() const;
    std::string assetStringHudFlash() const;
    std::string assetStringHudDisabled() const;
    /// The spell picker's offer pictures: "hud_skillpick_" + the kind's name + "_on" or "_dark".
    std::string assetStringSkillPickOn() const;
    std::string assetStringSkillPickOff() const;
    /// The one-line description the spell picker shows; empty for spells without one.
    const std::string& getSkillPickerText() const { return skillPickerText; }
    /// The kind's tag with its underscores as blanks; empty for a skill without a kind.
    std::string toString() const;
    bool get_isDisabled() const { return flagIsDisabled; }
    void set_isDisabled(bool disabled) { flagIsDisabled = disabled; }

    // ---- What the attacks use ----
    /// The level holds fewer licorice rats than licorice bats.
    static bool thereAreMoreBats();
    /// The thrown-rock effect on the hero's tile for a throw along the direction.
    static void playRockThrowAnimation(Direction direction);
    /// The help message shown when a spell of the kind is armed; empty for kinds without one.
    static std::string helpMessage(SkillType type);

    int tier = 0;
    DisciplineType disciplineType = DisciplineType::Monster;
    /// None for the charge, which has no kind of its own.
    std::optional<SkillType> skillType;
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

protected:
    /// A hero spell's start: the settings of its kind's factory row. Its holder sets the owner.
    void takeSpellSettings(SkillType kind);
    /// The owner when it is the hero; none otherwise.
    Player* heroOwner() const;
    /// Lays a highlight terrain of the kind on the tile and keeps it; nothing off the board.
    void addHighlight(TerrainType kind, const std::shared_ptr<Tile>& tile);
    /// The six arrows of the discipline on the owner's tile, or those of the given directions.
    void addArrows(DisciplineType discipline, const std::vector<Direction>& directions);

private:
    /// The monster attack or cursed candy of the plain kinds.
    void performAttack(std::optional<Direction> direction);
    void summonBlackBat(std::optional<Direction> direction);
};

} // namespace kelto
