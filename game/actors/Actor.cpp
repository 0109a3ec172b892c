/*
 * Moves a board character from tile to tile and settles what each landing does to it: slides,
 * bounces, vortexes, fire, water, pushes, statuses and death. A walk changes the tile links at
 * once and then starts a tween, whose end runs one of the stopping methods. The HandOff mode picks
 * that method and with it the moment the turn's torch is given up. The weight-class and
 * death-behavior objects decide the reactions that differ between kinds. Since a step can kill the
 * actor, many methods first hold a shared pointer to themselves and test hasDied_ before they go
 * on.
 */
#include "actors/Actor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/EffectFactory.h"
#include "effects/FloatingText.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Services.h"
#include "save/SerialKinds.h"
#include "services/BoardCamera.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/MoveTiming.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "sound/SoundManager.h"
#include "terrain/Current.h"
#include "terrain/Flame.h"
#include "world/DirectionTool.h"
#include "world/TileLocator.h"

namespace kelto {

const char* serialPlainName(const Status*) { return "Status"; }
void registerSerialFields(Status& s, plat::SerialMembers& m) { m.add("type", s.type).add("duration", s.duration); }

namespace {

// Display order of an actor in flight: getBounced sets it, and checkBounce or stopMovingForGood
// puts kStandingOrder back at the landing.
constexpr double kRaisedOrder = 0.6;
constexpr double kStandingOrder = 0.5;
constexpr double kPuffInterval = 0.45;
constexpr double kWallHopSpeed = 0.5;

/// The arc's control point offsets from the landing tile, by direction index.
constexpr std::array<IntPoint, 6> kArcControl = {
    IntPoint{-50, -80}, IntPoint{-50, -100}, IntPoint{-10, -140},
    IntPoint{10, -140}, IntPoint{50, -100}, IntPoint{50, -80},
};

bool isHeavyCode(int code) { return code == Actor::HEAVY || code == Actor::S_HEAVY; }

// A missing start tile gives a missing result, so callers need to test only what comes back.
std::shared_ptr<Tile> tileFrom(const std::shared_ptr<Tile>& t, Direction d, int range = 1) {
    return t ? TileLocator::newTileInDirection(d, t, range) : nullptr;
}

} // namespace

// Both strategy objects get a pointer back to this actor and are defaults that the setters
// replace. The weightClass code is a separate field which setWeightClassObject does not touch,
// although the heavy and flier tests in this code read the code and not the object.
Actor::Actor(ActorType type, std::shared_ptr<plat::MovieClip> defaultClip)
    : AnimatedObject(std::move(defaultClip)),
      actorType(type),
      weightClassObject(std::make_shared<Lightweight>(this)),
      deathBehavior(std::make_shared<StandardDeath>(this)) {}

// Makes a bare actor for a saved record to fill. No weight object or death behavior is built here;
// PostUnserializeInit sees to both once the fields have been read.
Actor::Actor(plat::RestoreTag tag)
    : AnimatedObject(tag), facing(Direction{}), actorType(ActorType{}), properName() {}

Actor::~Actor() = default;

// Works only once a shared pointer owns the actor; in a constructor shared_from_this would throw.
std::shared_ptr<Actor> Actor::self() { return std::static_pointer_cast<Actor>(shared_from_this()); }
std::shared_ptr<const Actor> Actor::self() const {
    return std::static_pointer_cast<const Actor>(shared_from_this());
}

// ---- Strategies ----

void Actor::setWeightClassObject(std::shared_ptr<WeightClass> object) { weightClassObject = std::move(object); }

void Actor::setDeathBehavior(std::shared_ptr<DeathBehavior> behavior) { deathBehavior = std::move(behavior); }

// A loaded actor dies with its own kind's death, not the plain one a bare record would leave it (a
// summoned monster scores nothing): a resumed game must score as the same game left unsaved would.
void Actor::restoreDeathBehavior() { deathBehavior = deathBehaviorForKind(actorType, this); }

// ---- Statuses ----

void Actor::addEffect(StatusType type, int duration) {
    // Smoke and ice exclude each other, and the newer one wins. The old status goes through
    // removeEffect, so its look is undone before the new one is applied.
    if (type == StatusType::SmokeyFlavor && hasEffect(StatusType::Frozen)) removeEffect(StatusType::Frozen);
    if (type == StatusType::Frozen && hasEffect(StatusType::SmokeyFlavor)) removeEffect(StatusType::SmokeyFlavor);
    // Another stun cannot lengthen a running one: the new duration is cut to 1 and the longer of
    // the two is kept below. A stun of 2 hit by a stun of 3 compares 2 with 1 and stays at 2.
    if (type == StatusType::Stunned && hasEffect(StatusType::Stunned)) duration = 1;
    if (Status* held = getEffect(type)) {
        // A status is listed once per type, and the longer duration stays: 2 left and 5 added
        // gives 5, while 5 left and 2 added stays at 5.
        held->duration = std::max(held->duration, duration);
    } else {
        statusEffects.push_back(Status{type, duration});
        applyStatusLook(type, duration);
    }
    if (type == StatusType::SmokeyFlavor) {
        puffSmoke();
        if (auto clip = currentMovieClip()) clip->color = Configuration::smokeyFlavorOrange;
    }
}

void Actor::applyStatusLook(StatusType type, int duration) {
    if (type == StatusType::Frozen) {
        // A freeze of one turn starts out cracked, the same picture updateStatusEffects shows when
        // a longer freeze has one turn left.
        play(duration == 1 ? "cracked" : "frozen");
        setBitmap();
    } else if (type == StatusType::Abomination) {
        displayShadow = false;
        play("abomination");
    }
}

// Each puff sets a timer for the next one 0.45 s later. The chain ends by itself when the actor is
// dead, has lost the status or stands on no tile.
void Actor::puffSmoke() {
    const auto& tile = getTile();
    if (!tile) return;
    // The puff stays where it started: it stands on a copy of the tile, not on the tile itself.
    auto spot = std::make_shared<Tile>();
    spot->setCoordinates(tile->getCoordinates());
    // A draw of 0.5 gives 14 - 8 = 6 across, and for the other axis 14 - 40 = -26.
    const int ox = static_cast<int>(28 * plat::Random::next() - 8);
    const int oy = static_cast<int>(28 * plat::Random::next() - 40);
    EffectFactory::newEffect(EffectType::SmokeyFlavorPuff, spot, nullptr, true, IntPoint(ox, oy));
    plat::Tweener::timer(kPuffInterval)->onComplete(whileAlive([](Actor& a) {
        if (!a.isDead() && a.hasEffect(StatusType::SmokeyFlavor)) a.puffSmoke();
    }));
}

// Undoes the look of a status and then drops its record. A status that is not held returns early,
// so pictures and shadow are not reset without cause. The Abomination branch puts back Kelto's own
// sprite offset and shadow, because applyStatusLook had hidden the shadow.
void Actor::removeEffect(StatusType type) {
    if (!hasEffect(type)) return;
    if (type == StatusType::Abomination) {
        offset = Configuration::keltoSpriteOffset;
        play("default");
        setBitmap();
        createShadow(Configuration::keltoShadowOffset);
        Service<HudBarrier>::get().updateHp();
    } else if (type == StatusType::Frozen) {
        play("default");
        setBitmap();
        unfreeze();
    }
    // The record goes last, so the HUD update and unfreeze above run while the status is still
    // listed.
    std::erase_if(statusEffects, [type](const Status& s) { return s.type == type; });
}

void Actor::removeAllEffects() {
    // removeEffect erases from statusEffects, which would invalidate a loop running over the list
    // itself.
    const std::vector<Status> copy = statusEffects;
    for (const Status& s : copy) removeEffect(s.type);
}

bool Actor::hasEffect(StatusType type) const {
    return std::any_of(statusEffects.begin(), statusEffects.end(), [type](const Status& s) { return s.type == type; });
}

// The pointer leads into the statusEffects vector, so adding or removing any status can invalidate
// it. Look the status up again after such a call.
Status* Actor::getEffect(StatusType type) {
    auto it = std::find_if(statusEffects.begin(), statusEffects.end(), [type](const Status& s) { return s.type == type; });
    return it == statusEffects.end() ? nullptr : &*it;
}

// Counts down a single status outside the upkeep. Only Abomination is removed here on reaching 0;
// another type stays listed until updateStatusEffects lowers it again and finds it below 1.
void Actor::decreaseEffectDuration(StatusType type) {
    Status* s = getEffect(type);
    if (!s) return;
    s->duration -= 1;
    if (type == StatusType::Abomination) {
        Service<HudBarrier>::get().updateHp();
        if (s->duration <= 0) removeEffect(type);
    } else if (type == StatusType::Frozen && s->duration == 1) {
        play("cracked");
    }
}

void Actor::freeze(int duration) { addEffect(StatusType::Frozen, duration); }

void Actor::stun(int duration) { addEffect(StatusType::Stunned, duration); }

void Actor::upkeep() { updateStatusEffects(); }

// Takes one turn off every status held at the start of the walk. It walks a copy of the types and
// looks each one up again, because removing a status shifts the vector and may lead to the loss of
// others. A freeze of 2 cracks at the first upkeep and is removed at the second.
void Actor::updateStatusEffects() {
    auto keep = self();
    std::vector<StatusType> order;
    for (const Status& s : statusEffects) order.push_back(s.type);
    for (StatusType type : order) {
        Status* s = getEffect(type);
        if (!s) continue;   // taken away earlier in this walk
        s->duration -= 1;
        const int left = s->duration;
        if (type == StatusType::Abomination) Service<HudBarrier>::get().updateHp();
        if (left < 1) {
            removeEffect(type);
        } else if (type == StatusType::Frozen && left == 1) {
            play("cracked");
            setBitmap();
        }
    }
}

// Runs from leaveTile after the actor has given up its slot, so the free-tile test for the vortex
// sees only somebody else. It relies on the actor's own tile link still naming the tile being
// left.
void Actor::leaveTrailingEffect() {
    const auto& tile = getTile();
    if (!tile) return;
    if (hasEffect(StatusType::SmokeyFlavor)) tile->addFlame();
    if (hasEffect(StatusType::WindTrail) && tile->isActorFree()) tile->addCurrent();
}

// ---- Damage and death ----

void Actor::takeDamage(int amount, DamageType) {
    if (hp <= 0) return;
    loseLife(amount);
}

// An actor at 0 or below loses nothing more. With hp 2 and a loss of 3, hp becomes -1 and die
// runs; die keeps the -1, since it only lowers a positive hp to 0.
void Actor::loseLife(int amount) {
    if (hp <= 0) return;
    hp -= amount;
    if (hp <= 0) die();
}

void Actor::die() {
    if (hasDied_) return;
    // Set before anything else, so that a death behavior which leads back to die returns at once
    // instead of running a second time.
    hasDied_ = true;
    auto keep = self();
    // With the smoke gone before the behavior runs, leaving the tile from here on lights no flame,
    // and the chain of puffs ends.
    removeEffect(StatusType::SmokeyFlavor);
    // The local copy keeps the behavior object alive even if it is replaced while it executes.
    if (auto behavior = deathBehavior) behavior->execute();
    hp = std::min(hp, 0);
    cleanUp();
}

void Actor::displayFloatingText(int points) { FloatingText::newText(points, getTile()); }

void Actor::shake() { shakeBy(5); }

void Actor::shakeBy(double distance) {
    if (!sprite_) return;
    const double x = sprite_->x;
    // All three tweens drive the same X of one sprite, so each opts out of overwriting the ones
    // already started.
    plat::Tweener::to(sprite_, 0.1, {{plat::Prop::X, x + distance}})->overwrite(false);
    plat::Tweener::to(sprite_, 0.1, {{plat::Prop::X, x - distance}})->delay(0.07).overwrite(false);
    plat::Tweener::to(sprite_, 0.1, {{plat::Prop::X, x}})->delay(0.07).overwrite(false);
}

// ---- Queries ----

bool Actor::isAdjacentTo(const Actor& other) const { return TileLocator::areAdjacentTiles(getTile(), other.getTile()); }

std::vector<std::shared_ptr<Monster>> Actor::getAdjacentMonsters() const {
    std::vector<std::shared_ptr<Monster>> out;
    if (!getTile()) return out;
    for (const auto& t : TileLocator::adjacentTiles(getTile()))
        if (t && t->hasAMonster())
            if (auto m = t->getMonster()) out.push_back(m);
    return out;
}

double Actor::distanceToActor(const Actor& other) const { return Utils::getDistanceFromActorToActor(*this, other); }

bool Actor::isOnFloe() const { return getTile() && getTile()->hasFloe(); }

// An actor that vortexes do not affect counts as not standing on one, so the push methods move it
// like any other.
bool Actor::isOnCurrent() const { return isEffectedByCurrent() && getTile() && getTile()->hasCurrent(); }

// ---- Turn hand-off ----

void Actor::nextEnemy() { Service<TorchList>::get().giveUpTorch(self()); }

// The other actor gets its torch before this one gives its own up, so there is no moment at which
// neither of them holds one.
void Actor::passTorch(Actor& other) {
    Service<TorchList>::get().addTorch(other.self());
    Service<TorchList>::get().giveUpTorch(self());
}

// Runs the held step once. It is called through a copy because the step may assign heldFunction,
// which would otherwise destroy the function while it runs.
void Actor::callHeldFunction() {
    if (!heldFunction) return;
    // A step set while the held one runs is dropped with it.
    auto step = heldFunction;
    step();
    heldFunction = nullptr;
}

// ---- Movement ----

double Actor::stepTime(double speed) { return Service<MoveTiming>::get().animationMode() ? speed : 0.01; }

void Actor::moveInDirection(Direction direction, HandOff mode, int distance, double speed) {
    auto keep = self();
    moveStep(direction, mode, distance, speed);
}

// Walks one tile per pass, changing the tile links at once, and animates only to the tile where
// the walk ends. A distance of 3 over clear ground makes three passes, with distance at 3, 2 and
// 1, and then one tween across all three tiles. On floes the passes go on after the distance is
// used up, until the slide rule fails, the way is blocked, or a slime, a vortex or death takes
// over.
void Actor::moveStep(Direction direction, HandOff mode, int distance, double speed) {
    for (;;) {
        if (hp <= 0) {
            animateToTileAndPassTurn(getTile(), PASS_WHEN_CLEAR);
            return;
        }
        // Set before the way is tested, so a blocked actor still turns toward the obstacle.
        facing = direction;
        auto next = tileFrom(getTile(), direction);
        if (!canMoveToTile(next)) {
            // A blocked pass covers no ground, so one tile's time is taken off: a speed of three
            // times defaultSpeed leaves two for the tiles already crossed.
            if (speed > defaultSpeed) speed -= defaultSpeed;
            animateToTileAndPassTurn(getTile(), mode, speed);
            return;
        }
        leaveTileAndMoveToNewTile(next);
        if (hasDied_) return;   // burned on the way: the death has handed the torch on
        const auto tile = getTile();
        const auto beyond = tileFrom(tile, direction);
        // An actor walking by its own will stops on a floe when the tile beyond is not walkable.
        // One that is already moving forcefully tries the next tile anyway, and the test at the
        // top of the next pass stops it.
        const bool slide = tile->hasFloe() && shouldSlideOnFloe() &&
                           (movingForcefully || (beyond && beyond->isWalkable()));
        if (slide || distance > 1) {
            distance -= 1;
            movingForcefully = true;
            // A slide can carry the actor into others' way, so the turn is no longer given up at
            // the start of the animation but at its end.
            if (mode == PASS_WHEN_CLEAR) mode = PASS_WHEN_DONE_ANIMATING;
            // A slime or a vortex met on the way takes over the motion, so the walk returns
            // without starting its own animation.
            if (tile->hasSlime() && shouldGetBouncedBySlimes()) {
                tile->getSlime()->bounce(*this);
                return;
            }
            if (tile->hasCurrent()) {
                reactToCurrent();
                return;
            }
            continue;
        }
        // A forced move that ends on a vortex reacts at once, while a voluntary step is animated
        // first.
        if (movingForcefully && tile->hasCurrent()) {
            checkForCurrent();
            return;
        }
        animateToTileAndPassTurn(tile, mode, speed);
        return;
    }
}

// Wraps a step that is to run when a tween ends. If the actor died in the meantime, the step is
// dropped, so the torch is not given up again after a death that has already handed it on. The
// actor must still leave the list of movers, which no stopping method will do for it now.
std::function<void()> Actor::later(std::function<void(Actor&)> step) {
    return whileAlive([step = std::move(step)](Actor& a) {
        if (a.hasDied_) {
            a.removeFromListOfMovers();
            return;
        }
        step(a);
    });
}

// Starts the motion to a tile and chooses what runs at its end. A given afterStep replaces the
// choice, and the mode is then ignored. Trouble and occupant are read now, at the start, so the
// end step is fixed by the tile as it is at launch; checkBounce reads the tile afresh on landing.
void Actor::animateToTileAndPassTurn(const std::shared_ptr<Tile>& tile, HandOff mode, double speed,
                                     std::function<void(Actor&)> afterStep) {
    if (!tile) return;
    if (afterStep) {
        animateToTile(tile, speed)->onComplete(later(std::move(afterStep)));
        return;
    }
    const bool trouble = tile->hasTrouble();
    const auto occupant = tile->getActor();
    const bool heldByOther = occupant && occupant.get() != this;
    switch (mode) {
    case PASS_WHEN_CLEAR:
        if (trouble) {
            animateToTile(tile, speed)->onComplete(later(&Actor::stopMovingAndMakeChecks));
        } else {
            // Here the torch is given up right away, while the sprite still moves. The end step is
            // therefore the one without nextEnemy; otherwise the turn would be passed twice.
            animateToTile(tile, speed)->onComplete(later(&Actor::stopMovingForGood));
            nextEnemy();
        }
        break;
    case PASS_WHEN_DONE_ANIMATING:
        animateToTile(tile, speed)->onComplete(
            later(trouble ? &Actor::stopMovingAndMakeChecks : &Actor::stopMovingAndPassTurn));
        break;
    case PASS_WHEN_DONE_BOUNCING:
        if (trouble || heldByOther) {
            arcToTile(tile, facing)->onComplete(later(&Actor::stopMovingAndCheckBounce));
        } else {
            // A flight to a clear tile takes the slot before the arc starts, so that the tile
            // counts as occupied during the flight. The actor is taken off first to avoid a double
            // entry. moveToNewTile tests for fire again, hence the check for death before the arc.
            if (const auto& own = getTile()) own->removeActor(this);
            if (!isDead()) moveToNewTile(getTile());
            if (hasDied_) return;
            arcToTile(getTile(), facing)->onComplete(later(&Actor::stopMovingAndPassTurn));
        }
        break;
    case NO_TURN_ARC:
        if (trouble || tile->hasPillar() || heldByOther) {
            arcToTile(tile, facing)->onComplete(later(&Actor::stopMovingAndCheckBounce));
        } else {
            // Unlike the bounce above, a thrown actor takes its slot only on landing, and no torch
            // is given up.
            arcToTile(tile, facing)->onComplete(later([](Actor& a) {
                a.stopMovingForGood();
                a.moveToNewTile(a.getTile());
            }));
        }
        break;
    case NO_TURN:
    default:
        animateToTile(tile, speed)->onComplete(
            later(trouble ? &Actor::stopMovingAndMakeChecks : &Actor::stopMovingForGood));
        break;
    }
}

// Puts the actor on the list of movers and returns the tween that later carries the end step.
// Without a sprite, or with one already in place, it returns a timer of 0, so the caller's
// onComplete has something to hang on and the turn still moves on.
plat::TweenPtr Actor::animateToTile(const std::shared_ptr<Tile>& tile, double speed) {
    addToListOfMovers();
    const IntPoint to = Utils::getPixelPoint(tile->getCoordinates().x, tile->getCoordinates().y, offset);
    if (!sprite_ || (sprite_->x == static_cast<float>(to.x) && sprite_->y == static_cast<float>(to.y)))
        return plat::Tweener::timer(0);
    return plat::Tweener::to(sprite_, stepTime(speed), {{plat::Prop::X, to.x}, {plat::Prop::Y, to.y}});
}

bool Actor::canMoveToTile(const std::shared_ptr<Tile>& tile) const {
    return tile && tile->isActorFree() && !tile->isAWall;
}

// The list holds shared pointers, so a moving actor stays alive until it is removed. The IsMover
// test keeps it from being listed twice when one motion follows another.
void Actor::addToListOfMovers() {
    Level* level = Registry::level();
    if (!level || level->IsMover(this)) return;
    level->listOfMovers.push_back(self());
}

void Actor::removeFromListOfMovers() {
    Level* level = Registry::level();
    if (!level) return;
    std::erase_if(level->listOfMovers, [this](const std::shared_ptr<Actor>& a) { return a.get() == this; });
}

// ---- Tiles ----

void Actor::initializeTile(const std::shared_ptr<Tile>& tile) {
    // Setting an actor down goes without passThroughTile, so a flame on the starting tile does not
    // burn it here.
    setTile(tile);
    if (tile) tile->addActor(self());
}

bool Actor::AddActorToTile(const std::shared_ptr<Tile>& tile) {
    if (hp <= 0 || !tile) return false;
    tile->addActor(self());
    return true;
}

// Links the actor to the tile and lets fire act, but does not take the tile's actor slot. Flights
// use this to name their goal before it is known who stands there at the landing.
void Actor::visitTile(const std::shared_ptr<Tile>& tile) {
    setTile(tile);
    passThroughTile();
}

void Actor::moveToNewTile(const std::shared_ptr<Tile>& tile) {
    if (hp <= 0) return;
    auto keep = self();
    visitTile(tile);
    // A flame met in visitTile may have killed the actor; AddActorToTile refuses one without hp,
    // so the dead do not block the tile.
    AddActorToTile(tile);
}

// Frees the slot first and leaves the trail second, because a vortex is only left on a tile
// without an actor. The actor's own tile link is not changed here, and dashSwap reads it
// afterwards.
void Actor::leaveTile() {
    if (const auto& tile = getTile()) tile->removeActor(this);
    leaveTrailingEffect();
}

void Actor::leaveTileAndMoveToNewTile(const std::shared_ptr<Tile>& tile) {
    leaveTile();
    moveToNewTile(tile);
}

void Actor::passThroughTile() {
    const auto tile = getTile();
    if (!tile || !tile->hasFlame()) return;
    if (isPlayer()) tile->explode();
    // getBurned looks the flame up again, so nothing burns if the explosion has already removed
    // it.
    getBurned();
}

// ---- Stopping ----

void Actor::stopMoving() {
    auto keep = self();
    // A floe breaks before any landing check runs, so a heavy actor then meets open water in
    // checkForWater.
    if (shouldBreakFloe(getTile())) getTile()->removeAnyFloe();
    removeFromListOfMovers();
    // makeChecks returns early while this flag is set, so it has to be cleared before the checks
    // that follow a stop.
    movingForcefully = false;
}

void Actor::stopMovingForGood() {
    stopMoving();
    if (getDisplayOrderValue() == kRaisedOrder) setDisplayOrderValue(kStandingOrder);
    callHeldFunction();
}

// The held step runs before the torch is given up, so it still belongs to this actor's turn.
void Actor::stopMovingAndPassTurn() {
    auto keep = self();
    stopMovingForGood();
    nextEnemy();
}

void Actor::stopMovingAndMakeChecks() {
    auto keep = self();
    stopMoving();
    makeChecks();
    if (getTile() && getTile()->hasSlime()) callHeldFunction();
}

void Actor::stopMovingAndCheckBounce() {
    auto keep = self();
    stopMoving();
    if (hasDied_) return;
    checkBounce();
}

// ---- Checks ----

void Actor::makeChecks() {
    if (hp <= 0 || movingForcefully || !getTile()) return;
    if (getTile()->hasSlime()) checkForSlimes();
    else checkForWater();
}

// A bounced actor keeps its torch, since its flight has yet to end. One that is too heavy to be
// bounced ends its turn here, and a Yeti kills the slime as well.
void Actor::checkForSlimes() {
    const auto tile = getTile();
    auto slime = tile ? tile->getSlime() : nullptr;
    if (!slime) return;
    if (shouldGetBouncedBySlimes()) {
        slime->bounce(*this);
        return;
    }
    if (isOfType(ActorType::Yeti)) slime->die();
    nextEnemy();
}

void Actor::checkForWater() {
    auto keep = self();
    if (auto w = weightClassObject) w->checkForWater();
}

bool Actor::shouldSlideOnFloe() const {
    auto w = weightClassObject;
    return w && w->shouldSlideOnFloe();
}

bool Actor::shouldGetBouncedBySlimes() const {
    auto w = weightClassObject;
    return w && w->shouldGetBouncedBySlimes();
}

bool Actor::shouldBreakFloe(const std::shared_ptr<Tile>& tile) const {
    if (!tile || !tile->hasFloe() || !tile->isWater()) return false;
    // A vortex over the floe keeps it whole under a HEAVY actor, but not under an S_HEAVY one.
    if (weightClass == HEAVY && tile->hasCurrent()) return false;
    return isHeavyCode(weightClass);
}

// ---- Vortexes ----

void Actor::reactToCurrent() {
    if (hp < 1) return;
    auto keep = self();
    const auto tile = getTile();
    if (!tile) return;
    if (isOfType(ActorType::Yeti)) {
        tile->disperseAnyCurrent();
        return;
    }
    // A frozen flier is not killed by the vortex but bounced like the other weight classes.
    if (weightClass == FLIER && !isFrozen()) {
        Service<HudMessages>::get().playSystemMessage("Flying monster died in air vortex");
        SoundManager::play("current");
        die();
        // The tile was fetched at the top of the method, so the vortex can still be dispersed
        // after die has run.
        tile->disperseAnyCurrent();
        return;
    }
    if (auto current = tile->getCurrent()) current->bounce(*this);
    SoundManager::play("current");
}

void Actor::reactToCurrentStunned(Direction direction) {
    facing = direction;
    reactToCurrent();
    stun(1);
}

void Actor::checkForCurrent() {
    if (getTile() && getTile()->hasCurrent()) reactToCurrent();
}

// ---- Weight-class reactions ----

void Actor::getSpun(Direction direction) {
    auto keep = self();
    // The copy keeps the weight object alive through the call even if the reaction replaces it.
    // The other weight-class reactions below do the same.
    if (auto w = weightClassObject) w->getSpun(direction);
}

void Actor::getGaled(Direction direction) {
    auto keep = self();
    if (auto w = weightClassObject) w->getGaled(direction);
}

bool Actor::canSpin(Direction direction) {
    auto w = weightClassObject;
    return w && w->canSpin(direction);
}

bool Actor::canBeAttacked(Direction direction) {
    auto w = weightClassObject;
    return w && w->canBeAttacked(direction);
}

// ---- Pushes ----

void Actor::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    facing = direction;
    stun(1);
    getPushed(direction, distance);
}

// Pushes a row from its far end: the actor ahead is pushed first, and recursively the one ahead of
// it, so that each finds the next tile free when its own move comes. With A behind B behind C, the
// moves run C, B, A. Those ahead go one tile whatever distance A was given. An actor on a vortex
// reacts to it instead of being moved.
void Actor::getPushed(Direction direction, int distance) {
    auto keep = self();
    movingForcefully = true;
    if (isOnCurrent()) {
        reactToCurrentStunned(direction);
        return;
    }
    auto next = tileFrom(getTile(), direction);
    if (next && next->hasAnActor())
        if (auto ahead = next->getActor(); ahead && ahead.get() != this) ahead->getPushed(direction, 1);
    pushed(direction, distance);
}

void Actor::pushed(Direction direction, int distance) { moveInDirection(direction, PASS_WHEN_DONE_ANIMATING, distance); }

// An actor on a vortex needs no free tile, since getPushed then sets off the vortex instead of a
// step.
bool Actor::canBePushed(Direction direction) { return isOnCurrent() || roomToBePushed(direction); }

bool Actor::roomToBePushed(Direction direction) {
    auto next = tileFrom(getTile(), direction);
    if (!next || next->isAWall) return false;
    // A squid's tile counts as room even when it is not free, so this test has to come before the
    // one for a free tile.
    if (next->hasSquid()) return true;
    if (next->isActorFree()) return true;
    // A row can be pushed only over floes: this actor and the next must both stand on one, and the
    // actor ahead must itself have room, which repeats the test down the row.
    if (isOnFloe()) {
        auto ahead = next->getActor();
        return ahead && ahead->canBePushed(direction) && next->hasFloe();
    }
    return false;
}

// Looks past occupied tiles for a gap that a whole row could be shoved into. With tiles 1 and 2
// occupied and 3 free the answer is yes; with a wall, the board's edge or an S_HEAVY actor at 3 it
// is no.
bool Actor::roomToBeForcePushed(Direction direction) {
    auto first = tileFrom(getTile(), direction);
    if (!first || first->isAWall) return false;
    if (first->hasSquid()) return true;
    if (first->isActorFree()) return true;
    if (first->hasSHeavy()) return false;
    for (int range = 2; range <= 10; ++range) {
        auto t = tileFrom(getTile(), direction, range);
        if (!t) return false;
        if (t->isActorFree() && !t->isAWall) return true;
        if (t->isAWall || t->hasSHeavy()) return false;
    }
    // Reached only when tiles 2 to 10 are all occupied and none of them is a wall or holds an
    // S_HEAVY actor.
    return true;
}

void Actor::getBlasted(Direction direction, int distance) {
    auto keep = self();
    if (isOnCurrent()) reactToCurrentStunned(direction);
    else getPushedByPlayer(direction, distance);
    SoundManager::play("Bump");
}

void Actor::getAttacked(Direction direction) {
    auto keep = self();
    if (auto w = weightClassObject) w->getAttacked(direction);
}

void Actor::getAbominationAttacked(Direction direction) {
    auto keep = self();
    if (auto w = weightClassObject) w->getAbominationAttacked(direction);
    SoundManager::play("brutebump");
}

// ---- Bounces ----

void Actor::getBounced() {
    auto keep = self();
    const auto tile = getTile();
    if (!tile) return;
    if (tile->isWater() && !tile->hasFloe() && !tile->hasSquid()) dunkAnyFliers();
    if (hasDied_) return;   // a flier bounced off open water drowned where it was
    setDisplayOrderValue(kRaisedOrder);
    bounceMe();
    Service<BoardCamera>::get().sortActorsInDisplayList();
    SoundManager::play("SlimeLaunch");
}

void Actor::reverseBounce() {
    facing = DirectionTool::reverseDirection(facing);
    getBounced();
}

// The goal may lie past the edge and be missing; checkForWall then counts the steps along the
// facing by itself.
void Actor::bounceMe() { checkWallsAndBounce(tileFrom(getTile(), facing, bounceDistance)); }

void Actor::checkWallsAndBounce(const std::shared_ptr<Tile>& target, bool tilted,
                                std::optional<TiltedDirection> tiltedDirection) {
    auto cut = checkForWall(target, tilted, tiltedDirection);
    // Getting the own tile back means that the very first tilted step was blocked. The flight is
    // then tried once in the opposite tilted direction, and if that is blocked too,
    // bounceToTileAndAnimate turns the actor around on the spot.
    if (tilted && tiltedDirection && cut == getTile()) {
        const TiltedDirection back = DirectionTool::reverseTiltedDirection(*tiltedDirection);
        tiltedBounceTurnedBack(back);
        cut = checkForWall(TileLocator::newTileInTiltedDirection(getTile(), back), true, back);
    }
    bounceToTileAndAnimate(cut);
}

// Gives the last tile before a wall or the edge on the way to the goal, or the actor's own tile
// when the first step is blocked. With a goal three tiles away and a wall on the third, the result
// is the second tile.
std::shared_ptr<Tile> Actor::checkForWall(const std::shared_ptr<Tile>& goal, bool tilted,
                                          std::optional<TiltedDirection> tiltedDirection) {
    const auto own = getTile();
    if (!own) return own;
    if (tilted && tiltedDirection) {
        std::shared_ptr<Tile> last = own;
        for (const auto& t : TileLocator::tilesFromAtoBTilted(own, *tiltedDirection, 1)) {
            if (!t || t->isAWall) return last;
            last = t;
        }
        return last;
    }
    // Off the board counts as a wall: a goal that is missing is walked toward along the facing.
    Direction direction = facing;
    int steps = bounceDistance;
    if (goal) {
        const auto d = TileLocator::strictDirectionFromTileToTile(own, goal);
        // A goal that does not lie in a straight line has no path to test, so it is returned as it
        // is.
        if (!d) return goal;
        direction = *d;
        steps = Utils::getDistance(*own, *goal);
    }
    std::shared_ptr<Tile> last = own;
    for (int i = 1; i <= steps; ++i) {
        auto t = tileFrom(own, direction, i);
        if (!t || t->isAWall) return last;
        last = t;
    }
    return last;
}

void Actor::bounceToTileAndAnimate(const std::shared_ptr<Tile>& tile) {
    auto keep = self();
    // No way forward: the actor turns around, and completeWallBounce sends it the other way after
    // the hop.
    if (!tile || tile == getTile()) {
        facing = DirectionTool::reverseDirection(facing);
        animateToTileAndPassTurn(getTile(), NO_TURN, kWallHopSpeed, [](Actor& a) { a.completeWallBounce(); });
        return;
    }
    leaveTile();
    // The goal is only visited here. Whether its slot can be taken is decided by
    // animateToTileAndPassTurn or, for a tile with trouble or an occupant, by checkBounce on
    // landing.
    visitTile(tile);
    if (hasDied_) return;
    animateToTileAndPassTurn(tile, PASS_WHEN_DONE_BOUNCING);
}

void Actor::completeWallBounce() {
    auto keep = self();
    const auto own = getTile();
    // On the board the reversed flight tests no wall; past its edge it stops at the last tile.
    auto target = tileFrom(own, facing, bounceDistance);
    if (!target) target = tileFrom(own, facing, 1);
    if (!target) target = own;
    leaveTile();
    visitTile(target);
    stopMoving();
    if (hasDied_) return;
    animateToTileAndPassTurn(target, PASS_WHEN_DONE_BOUNCING);
}

// Settles a landing. Somebody else in the slot comes first, since landOn decides which of the two
// stays. After that a vortex goes before a slime and a slime before open water, and only one of
// them acts.
void Actor::checkBounce() {
    auto keep = self();
    setDisplayOrderValue(kStandingOrder);
    const auto tile = getTile();
    if (!tile) return;
    const auto occupant = tile->getActor();
    if (occupant && occupant.get() != this) {
        landOn(*occupant);
        return;
    }
    // Nobody else stands here: the lander takes the slot, then meets the tile as a walk onto it would.
    takeTileSlot();
    if (tile->hasCurrent()) {
        reactToCurrent();
    } else if (tile->hasSlime()) {
        checkForSlimes();
    } else if (tile->isWater() && !tile->hasFloe()) {
        checkForWater();
    } else {
        // The tile lost its trouble during the flight: the action ends here.
        nextEnemy();
    }
}

// Decides between crushing and bouncing on. Only a heavy lander crushes: on firm ground or a floe
// it clears the monsters, takes the slot and ends its turn. Over open water it drowns instead, and
// a FLIER occupant goes with it. Yeti and Cover occupants throw even a heavy lander off again.
void Actor::landOn(Actor& occupant) {
    const auto tile = getTile();
    const bool heavy = isHeavyCode(weightClass);
    if (tile->hasAMonster()) {
        if (!heavy || occupant.isOfType(ActorType::Yeti) || occupant.isOfType(ActorType::Cover)) {
            getBounced();
        } else if (tile->isTile || tile->hasFloe()) {
            tile->crushAnyMonsters();
            takeTileSlot();
            nextEnemy();
        } else {
            dunkAnyFliers();
            drown();
        }
    } else if (occupant.isPlayer()) {
        // The Abomination status protects the player, and the lander bounces off. Without it a
        // heavy lander kills the player on ground, but over water only the lander drowns.
        if (heavy && !occupant.hasEffect(StatusType::Abomination)) {
            if (tile->isWater()) {
                drown();
            } else {
                Service<HudMessages>::get().playSystemMessage("Kelto was crushed");
                SoundManager::play("crush");
                occupant.die();
            }
        } else {
            getBounced();
        }
    } else {
        // A pillar (or a portal cover) is never crushed.
        getBounced();
    }
}

void Actor::takeTileSlot() {
    // The slot is taken only when it is free, so an occupant is not pushed out of it.
    if (const auto& tile = getTile(); tile && tile->isActorFree()) AddActorToTile(tile);
}

void Actor::dunkAnyFliers() {
    const auto tile = getTile();
    if (!tile || !tile->hasAMonster()) return;
    auto m = tile->getMonster();
    if (m && m->weightClass == FLIER) m->drown();
}

// ---- Arcs, swaps, fire and water ----

plat::TweenPtr Actor::arcToTile(const std::shared_ptr<Tile>& tile, Direction direction, double duration) {
    addToListOfMovers();
    // A duration of 0 or less stands for the configured arc time.
    const double time = duration > 0 ? duration : Configuration::arcTimer;
    const IntPoint mid = Utils::getPixelPoint(tile->getCoordinates().x, tile->getCoordinates().y);
    // The control point is measured from the landing tile's pixel point without the sprite offset,
    // while the end point includes it. For direction index 2 the control point lies at (-10, -140)
    // from the tile.
    const IntPoint control = kArcControl[static_cast<std::size_t>(index(direction))];
    plat::TweenPtr tween = sprite_ ? plat::Tweener::bezier(sprite_, time, mid.x + control.x, mid.y + control.y,
                                                           mid.x + offset.x, mid.y + offset.y)
                                   : plat::Tweener::timer(time);
    tween->ease(plat::Ease::Linear);
    // The actors flying here are already linked to the landing tile, so the shadow's starting tile
    // is found by going two tiles back against the direction.
    if (shadow) shadow->shadowToTile(tileFrom(getTile(), direction, -2), tile, time);
    return tween;
}

// Exchanges the two actors' tiles without a flight. Statuses go first so that no flame or vortex
// is left behind, then the flames on both tiles are put out so that neither actor burns on
// arrival. Both must leave before either arrives, or the first would enter an occupied tile.
void Actor::teleswap(Actor& partner) {
    auto keep = self();
    auto keepPartner = partner.self();
    removeAllEffects();
    partner.removeAllEffects();
    const auto mine = getTile();
    const auto theirs = partner.getTile();
    if (mine) mine->snuffAnyFlames();
    if (theirs) theirs->snuffAnyFlames();
    leaveTile();
    partner.leaveTile();
    moveToNewTile(theirs);
    partner.moveToNewTile(mine);
    adjustBitmap();
    partner.adjustBitmap();
}

// Lets two actors in a straight line walk toward each other's place; if they are not in line,
// nothing changes. Both leave their slots first, since moveInDirection refuses an occupied tile.
// NO_TURN keeps these walks from giving up a torch.
void Actor::dashSwap(Actor& partner) {
    auto keep = self();
    auto keepPartner = partner.self();
    const auto d = TileLocator::strictDirectionFromTileToTile(getTile(), partner.getTile());
    if (!d) return;
    const Direction back = DirectionTool::reverseDirection(*d);
    leaveTile();
    partner.leaveTile();
    if (isOnCurrent()) {
        facing = *d;
        reactToCurrent();
    } else {
        moveInDirection(*d, NO_TURN);
    }
    if (partner.isOnCurrent()) {
        partner.facing = back;
        partner.reactToCurrent();
    } else {
        partner.moveInDirection(back, NO_TURN);
    }
}

void Actor::getBurned() {
    const auto tile = getTile();
    if (auto flame = tile ? tile->getFlame() : nullptr) flame->burn(*this);
}

void Actor::drown() {
    if (hasDied_) return;
    auto keep = self();
    // The splash and the tally need the tile, so they come before die runs the death behavior and
    // cleanUp.
    EffectFactory::newEffect(EffectType::Splash, getTile());
    if (getTile()) getTile()->tallyDrowning();
    die();
}

// The actor is linked to the goal at once, so a flame there can kill it before the flight starts;
// the slot follows on landing. The player is thrown without being stunned.
void Actor::getThrown(const std::shared_ptr<Tile>& tile) {
    auto keep = self();
    leaveTile();
    visitTile(tile);
    if (hasDied_) return;
    if (!isPlayer()) stun(1);
    animateToTileAndPassTurn(tile, NO_TURN_ARC);
}

// ---- Saving ----

void Actor::registerSerialMembers(plat::SerialMembers& members) {
    AnimatedObject::registerSerialMembers(members);
    // The death behavior, the held step and the forced-move flag are not in the record.
    // PostUnserializeInit sets all three afresh.
    members.add("facing", facing)
        .add("maxHp", maxHp)
        .add("hp", hp)
        .add("statusEffects", statusEffects)
        .add("awake", awake)
        .add("isSolid", isSolid)
        .add("actorType", actorType)
        .add("properName", properName)
        .add("weightClass", weightClass)
        .add("weightClassObject", weightClassObject)
        .add("isHovering", isHovering);
}

// Finishes a loaded actor after its fields are in place: the death behavior and the shadow are
// both chosen by actorType, so it has to be read by then. Any motion under way at the time of
// saving is dropped.
void Actor::PostUnserializeInit() {
    AnimatedObject::PostUnserializeInit();
    restoreDeathBehavior();
    movingForcefully = false;
    heldFunction = nullptr;
    // A damaged record may lack the weight object or its owner: the actor keeps a working one.
    if (!weightClassObject) weightClassObject = std::make_shared<Lightweight>(this);
    weightClassObject->actor = this;
    static const ShadowOffsets shadowTable;
    createShadow(shadowTable.get(actorType));
}

} // namespace kelto
