#pragma once
// A monster: an actor with one attack that sleeps until the hero comes near
// and takes a turn when the turn engine hands it the torch. The common steps
// toward and away from the hero, freezing, the upkeep order of statuses and
// cooldown, the cooldown tint and the taunt rule live here; each kind's turn
// rule is built from them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "texts/Dialogue.h"

namespace kelto {

class Player;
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
    /// The two-step walk: a first step keeping the torch and, when the hero is still not adjacent, the
    /// second held for the end of the first. A first step that ends beside the hero runs besideHero
    /// (the torch goes at once without one); no step gives the torch up at once. A first step onto
    /// trouble (water, a vortex, a flattened jelly) holds nothing: the checks at its end hand the torch on.
    void twoStepWalk(const std::function<void()>& besideHero = {});
    /// No tile (off the board) is never safe; otherwise free of actors and walkable.
    virtual bool canSafelyWalkTo(const std::shared_ptr<Tile>& tile) const;
    /// No tile counts as free of fire.
    bool hasNoFire(const std::shared_ptr<Tile>& tile) const;
    bool isNextToPlayer() const;
    /// The attack is there and ready.
    bool attackReady() const;

    // ---- Sleep ----
    virtual void wakeUp();
    virtual bool isAsleep() const { return !awake; }
    /// Wakes as wakeUp does and restarts the attack's cooldown, so the first attack waits it out.
    void wakeUpWithFullCooldown();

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
    /// The actor's rebuild, then the kind's clips again (its default one shown first), the attack's
    /// owner (which tints), and the clip that was current when it was saved.
    void PostUnserializeInit() override;

    /// The monster's one attack, owned by it.
    std::shared_ptr<Skill> skill;

protected:
    /// The kind's default clip; reloaded picks the rate a monster rebuilt after loading has. A kind
    /// without a class of its own has its catalogue look.
    virtual std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const;
    /// Adds the kind's clips other than the default one; reloaded as above.
    virtual void addClips(bool reloaded);
    /// A clip of the character atlas's frames named prefix, with one frame held the given seconds.
    static std::shared_ptr<plat::MovieClip> characterClip(const std::string& prefix, double fps, int heldFrame = -1,
                                                          double heldSeconds = 0);
    /// The "frozen" and "cracked" looks, one frame a second each.
    void addFrozenClips(const std::string& frozen, const std::string& cracked);

    /// The first of the candidate directions whose tile is safe and free of fire; none otherwise.
    std::optional<Direction> firstSafeStep(const std::vector<Direction>& candidates) const;
    std::vector<Direction> stepsToHero() const;
    /// The hero, or nullptr.
    static Player* hero();
    /// The straight-line direction from this monster's tile to the hero's; none off every line.
    std::optional<Direction> lineToHero() const;
    /// Tiles from this monster to the hero; a large number without a hero.
    int distanceToHero() const;
    /// The first solid actor along the direction within maxTiles tiles, with how many tiles away it
    /// stands; none (and 0) when the line is empty or leaves the board.
    std::pair<std::shared_ptr<Actor>, int> firstActorOnLine(Direction direction, int maxTiles) const;
};

} // namespace kelto
