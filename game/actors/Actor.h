#pragma once
// A board piece that takes part in the turn cycle: barrier points, facing,
// timed statuses, a weight (code and strategy object) and a death behaviour;
// how it walks, is pushed, slides, bounces, arcs, drowns and dies, and how each
// of its actions ends by handing the torch on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Kinds.h"
#include "core/WhileAlive.h"
#include "plat/Serial.h"
#include "plat/Tween.h"
#include "world/AnimatedObject.h"
#include "world/Direction.h"
#include "world/Upkeepable.h"

namespace kelto {

class Monster;
class WeightClass;
class DeathBehavior;

/// One timed status of an actor: which one and the turns left.
struct Status {
    StatusType type = StatusType::Frozen;
    int duration = 0;
    bool operator==(const Status&) const = default;
};
const char* serialPlainName(const Status*);
void registerSerialFields(Status& s, plat::SerialMembers& m);

/// A board piece with barrier points, facing, statuses, a weight class and a death behaviour.
class Actor : public AnimatedObject, public Upkeepable {
public:
    /// When a move gives its actor's torch up, passed with every move. NO_TURN: never (a move inside
    /// another's action); PASS_WHEN_CLEAR: at once, while the step still runs; PASS_WHEN_DONE_ANIMATING:
    /// when the tween ends; PASS_WHEN_DONE_BOUNCING: when a bounce's arc lands; NO_TURN_ARC: never (a
    /// throw's arc). On a tile with trouble, the checks at the end decide in every mode.
    enum class HandOff {
        NO_TURN = 0,
        PASS_WHEN_CLEAR = 1,
        PASS_WHEN_DONE_ANIMATING = 2,
        PASS_WHEN_DONE_BOUNCING = 3,
        NO_TURN_ARC = 4,
    };
    using enum HandOff;

    // Weight codes, tested directly by several rules beside the weight-class object.
    static constexpr int TYPICAL = 0;
    static constexpr int HEAVY = 1;
    static constexpr int FLIER = 2;
    static constexpr int SWIMMER = 3;
    static constexpr int S_HEAVY = 4;
    static constexpr int YETIWEIGHT = 5;

    /// The default tween time of a one-tile step, in seconds.
    static constexpr double defaultSpeed = 0.2;
    /// The reach of a bounce, in tiles.
    static constexpr int bounceDistance = 2;

    /// A new actor of the kind around its first clip ("default"): facing NW, no statuses, a
    /// Lightweight and a StandardDeath bound to it.
    Actor(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip);
    explicit Actor(plat::RestoreTag);
    ~Actor() override;

    /// This actor as a shared pointer (every actor is held by one). The level's lists own an actor and
    /// let go of it when it dies or leaves the board. A member that can lead there while it runs (a
    /// death, a drowning, a crush, handing the torch on, which may start turns that end this actor) and
    /// touches the actor afterwards begins with `auto keep = self();`, so that the actor outlives the
    /// call; a member that acts on another actor it was handed by reference keeps that one the same way
    /// (`auto keepActor = actor.self();`). What is put off to a tween, a timer or a held step holds the
    /// actor weakly instead (whileAlive).
    std::shared_ptr<Actor> self();
    std::shared_ptr<const Actor> self() const;

    // ---- Weight and death strategies ----
    /// Replaces the weight-class object (the old one is discarded); the code is set apart.
    void setWeightClassObject(std::shared_ptr<WeightClass> object);
    void setDeathBehavior(std::shared_ptr<DeathBehavior> behavior);
    /// Gives the actor the death behaviour its kind has (the same rule the factory uses).
    void restoreDeathBehavior();

    // ---- Statuses ----
    void addEffect(StatusType type, int duration = 1);
    virtual void removeEffect(StatusType type);
    void removeAllEffects();
    bool hasEffect(StatusType type) const;
    /// The held record of the type, or nullptr.
    Status* getEffect(StatusType type);
    bool isFrozen() const { return hasEffect(StatusType::Frozen); }
    void decreaseEffectDuration(StatusType type);
    virtual void freeze(int duration = 1);
    virtual void stun(int duration = 1);
    /// Runs when Frozen is removed; fliers take their flier weight back here.
    virtual void unfreeze() {}
    void upkeep() override;
    void updateStatusEffects();
    /// What the statuses leave on the tile just left (a flame, a vortex).
    virtual void leaveTrailingEffect();

    // ---- Damage and death ----
    virtual void takeDamage(int amount = 1, DamageType type = DamageType::NORMAL);
    virtual void loseLife(int amount);
    virtual void die();
    bool isDead() const { return hp <= 0; }
    void displayFloatingText(int points);
    virtual void shake();

    // ---- Queries ----
    bool isOfType(ActorType type) const { return actorType == type; }
    virtual bool isPlayer() const { return false; }
    Direction getFacingDirection() const { return facing; }
    bool isAdjacentTo(const Actor& other) const;
    std::vector<std::shared_ptr<Monster>> getAdjacentMonsters() const;
    double distanceToActor(const Actor& other) const;
    bool isOnFloe() const;
    virtual bool isEffectedByCurrent() const { return true; }
    bool isOnCurrent() const;

    // ---- Hooks for kinds ----
    virtual void takeTurn() {}
    virtual void skillIsReady() {}
    virtual void getSnowballed(Actor* target) { (void)target; }

    // ---- Turn hand-off ----
    virtual void nextEnemy();
    void passTorch(Actor& other);
    virtual void OnPostRelinquishTorch() {}
    void callHeldFunction();

    // ---- Movement ----
    virtual void moveInDirection(Direction direction, HandOff mode, int distance = 1, double speed = defaultSpeed);
    void animateToTileAndPassTurn(const std::shared_ptr<Tile>& tile, HandOff mode, double speed = defaultSpeed,
                                  std::function<void(Actor&)> afterStep = {});
    virtual plat::TweenPtr animateToTile(const std::shared_ptr<Tile>& tile, double speed = defaultSpeed);
    virtual bool canMoveToTile(const std::shared_ptr<Tile>& tile) const;
    /// Lists the actor among the level's movers (once, however many animations it starts).
    void addToListOfMovers();
    /// Takes every entry of the actor off the level's movers.
    void removeFromListOfMovers();

    // ---- Tiles ----
    virtual void initializeTile(const std::shared_ptr<Tile>& tile);
    bool AddActorToTile(const std::shared_ptr<Tile>& tile);
    void visitTile(const std::shared_ptr<Tile>& tile);
    virtual void moveToNewTile(const std::shared_ptr<Tile>& tile);
    virtual void leaveTile();
    void leaveTileAndMoveToNewTile(const std::shared_ptr<Tile>& tile);
    virtual void passThroughTile();

    // ---- Stopping ----
    virtual void stopMoving();
    virtual void stopMovingForGood();
    void stopMovingAndPassTurn();
    void stopMovingAndMakeChecks();
    void stopMovingAndCheckBounce();

    // ---- Checks ----
    virtual void makeChecks();
    void checkForSlimes();
    void checkForWater();
    bool shouldSlideOnFloe() const;
    bool shouldGetBouncedBySlimes() const;
    bool shouldBreakFloe(const std::shared_ptr<Tile>& tile) const;
    virtual void OnMeltingFloe() {}

    // ---- Vortexes ----
    void reactToCurrent();
    /// Struck while on a vortex: faces the blow's direction, reacts to the vortex and is stunned a turn.
    void reactToCurrentStunned(Direction direction);
    void checkForCurrent();

    // ---- What the weight class decides (monsters and kinds refine some) ----
    virtual void getSpun(Direction direction);
    virtual void getGaled(Direction direction);
    virtual bool canSpin(Direction direction);
    virtual bool canBeAttacked(Direction direction);

    // ---- Pushes ----
    virtual void getPushedByPlayer(Direction direction, int distance);
    virtual void getPushed(Direction direction, int distance);
    virtual void pushed(Direction direction, int distance);
    virtual bool canBePushed(Direction direction);
    virtual bool roomToBePushed(Direction direction);
    bool roomToBeForcePushed(Direction direction);
    void getBlasted(Direction direction, int distance);
    virtual void getAttacked(Direction direction);
    virtual void getAbominationAttacked(Direction direction);

    // ---- Bounces ----
    void getBounced();
    virtual void reverseBounce();
    virtual void bounceMe();
    void checkWallsAndBounce(const std::shared_ptr<Tile>& target, bool tilted = false,
                             std::optional<TiltedDirection> tiltedDirection = std::nullopt);
    /// A wall right on the way turned a tilted bounce back: it flies the reversed way. The hero's jump
    /// takes that way, so that a bounce chained to this one goes on along it.
    virtual void tiltedBounceTurnedBack(TiltedDirection) {}
    /// The last tile before the first wall (or the board's edge) on the way to goal; a missing goal
    /// is looked for bounceDistance tiles along the facing.
    std::shared_ptr<Tile> checkForWall(const std::shared_ptr<Tile>& goal, bool tilted = false,
                                       std::optional<TiltedDirection> tiltedDirection = std::nullopt);
    void bounceToTileAndAnimate(const std::shared_ptr<Tile>& tile);
    void completeWallBounce();
    /// The landing of a bounce or a throw on a tile with trouble or an occupant. On another's tile it
    /// crushes, drowns or bounces on; elsewhere it takes the slot, then meets the vortex, the jelly or
    /// the water there (a squid's throw back, drowning) as a walk onto the tile would.
    void checkBounce();
    void dunkAnyFliers();

    // ---- Arcs, swaps, fire and water ----
    virtual plat::TweenPtr arcToTile(const std::shared_ptr<Tile>& tile, Direction direction,
                                     double duration = -1);
    void teleswap(Actor& partner);
    void dashSwap(Actor& partner);
    void getBurned();
    virtual void drown();
    virtual void getThrown(const std::shared_ptr<Tile>& tile);

    /// The tween time of a step asked to take `speed` seconds: 0.01 s in quick play.
    static double stepTime(double speed);

    // ---- Saving ----
    PLAT_SERIAL_CLASS(Actor);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    Direction facing = Direction::NW;
    int maxHp = 0;
    int hp = 0;
    std::vector<Status> statusEffects;
    bool awake = false;
    bool isSolid = false;
    ActorType actorType = ActorType::KELTO;
    std::string properName = "NOT SET!";
    int weightClass = TYPICAL;
    std::shared_ptr<WeightClass> weightClassObject;
    std::shared_ptr<DeathBehavior> deathBehavior;
    bool movingForcefully = false;
    std::function<void()> heldFunction;
    bool hasForceField = false;
    bool isHovering = false;

protected:
    /// Starts a smoke puff now and schedules the next check 0.45 s later.
    void puffSmoke();
    /// Shows a status's look when it is first added.
    void applyStatusLook(StatusType type, int duration);
    /// Three short tweens of the sprite's x: out by distance, to the other side and back.
    void shakeBy(double distance);
    /// fn as a callback that runs on this actor, as its kind Kind, only while the actor lives.
    template <class Kind = Actor, class Fn>
    std::function<void()> whileAlive(Fn fn) {
        return kelto::whileAlive(self(),
                                 [fn = std::move(fn)](Actor& a) { std::invoke(fn, static_cast<Kind&>(a)); });
    }
    /// A member of the actor's kind run on it only while it lives.
    template <class Kind>
    std::function<void()> whileAlive(void (Kind::*fn)()) {
        return kelto::whileAlive(self(), [fn](Actor& a) { (static_cast<Kind&>(a).*fn)(); });
    }
    /// step as the end of a tween: run on this actor while it lives; a dead actor's step is dropped, and
    /// the actor only leaves the movers (its death has handed its torch on).
    std::function<void()> later(std::function<void(Actor&)> step);
    /// Set by the first death; a dead actor's pending steps are dropped.
    bool hasDied_ = false;
    /// Puts the actor in its tile's slot when the slot is free and the actor alive. A bounce or a leap
    /// only visits the tile it flies to, so its landing seats the actor there; a walk has seated it.
    void takeTileSlot();

private:
    /// A bounce's landing on a tile that another actor holds: it crushes, drowns or bounces on.
    void landOn(Actor& occupant);
    /// The move step of moveInDirection, repeated for the remaining distance.
    void moveStep(Direction direction, HandOff mode, int distance, double speed);
};

} // namespace kelto
