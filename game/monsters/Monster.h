#pragma once
// A monster: an actor with one attack that sleeps until the hero comes near
// and takes a turn when the turn engine hands it the torch. The common steps
// toward and away from the hero, freezing, the upkeep order of statuses and
// cooldown, the cooldown tint and the taunt rule live here; each kind's turn
// rule is built from them.
#include <memory>
#include <vector>

#include "actors/Actor.h"
#include "texts/Dialogue.h"

namespace kelto {

class Skill;

/// An actor the game lets act once per turn (pillars, covers and scene actors are monsters too).
class Monster : public Actor {
public:
    /// Asleep, with no attack yet; the kind or the factory gives it one (then adoptSkill).
    Monster(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip);
    explicit Monster(plat::RestoreTag tag);
    ~Monster() override;

    // ---- The turn ----
    /// The turn engine hands this monster the torch, right before takeTurn.
    virtual void nowTakingTurn();
    /// The kind's rule; a monster without one gives the torch up at once.
    void takeTurn() override;
    /// Asleep, stunned or frozen: the monster loses its turn.
    virtual bool shouldNotMove() const;
    /// One tile toward the hero, sideways when nothing nearer is free, never farther; the torch goes as
    /// the step starts, or at once when there is no step.
    void moveCloserToKelto();
    /// The same away from the hero.
    void moveAwayFromKelto();
    /// The first step toward the hero keeping the torch; false when there is no step.
    bool moveCloserToKeltoWithoutPassingTurn();
    /// The bats' walk: a first step keeping the torch and, when the hero is still not adjacent, the
    /// second held for the end of the first; otherwise the torch goes at once.
    void twoStepWalk();
    /// No tile (off the board) is never safe; otherwise free of actors and walkable.
    virtual bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const;
    /// No tile counts as free of fire.
    bool hasNoFire(const std::shared_ptr<Tile>& tile) const;
    bool isNextToPlayer() const;

    // ---- Sleep ----
    virtual void wakeUp();
    virtual bool isAsleep() const { return !awake; }

    // ---- Statuses and cooldown ----
    bool stunned() const { return hasEffect(StatusType::Stunned); }
    bool frozen() const { return hasEffect(StatusType::Frozen); }
    /// Frozen for the duration; a frozen flier is bumped, slides and drowns like a walker.
    void freeze(int duration = 1) override;
    /// A flier takes its flier weight back when it thaws.
    void unfreeze() override;
    /// A stun ends with a freeze or a smokey flavour; the end of the flavour restores the tint.
    void removeEffect(StatusType type) override;
    /// The statuses age first; then, unless still frozen, the attack recharges one step.
    void upkeep() override;
    void skillIsReady() override {}
    /// Tints the shown clip grey while the attack cools, untinted otherwise.
    void giveProperCooldownColor();
    /// Makes this monster its attack's owner (which applies the tint); after making and after loading.
    void adoptSkill();

    // ---- Reactions ----
    /// The Snowball's blow from the hero's side: the monster faces away from him and its weight reacts.
    void getSnowballed(Actor* target) override;

    // ---- Taunts ----
    /// Which taunt two uniform draws pick: 2 the second (first draw above 0.97), 1 the first (second
    /// draw above the threshold), 0 none.
    static int tauntChoice(double firstDraw, double secondDraw, double threshold);
    /// Plays the kind's first or second taunt by the draws of the taunt rule; false when none plays. A
    /// conversation already running drops it.
    static bool trashTalk(const std::vector<Dialogue>& first, const std::vector<Dialogue>& second,
                          double threshold = 0.8);

    // ---- Saving ----
    PLAT_SERIAL_CLASS(Monster);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    /// The monster's one attack, owned by it.
    std::shared_ptr<Skill> skill;

private:
    /// The first of the candidate directions whose tile is safe and free of fire; none otherwise.
    std::optional<Direction> firstSafeStep(const std::vector<Direction>& candidates) const;
    std::vector<Direction> stepsToHero() const;
};

} // namespace kelto
