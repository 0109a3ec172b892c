/*
 * Carries out what happens to an actor when it is bumped, spun, snowballed, hit by a gale or
 * checked for water, with one subclass per kind of body. A reaction first takes the owner through
 * owner() and does nothing if there is none. It then looks at the tile and the owner's state and
 * picks a call on the actor, such as a push, a bounce, drowning or nextEnemy, which lets the turn
 * go on. The can... methods answer whether an action applies, and the get... methods carry it out
 * without asking again. flagSpinHalted is the one state that actors read from each other, so the
 * order in which neighbours are tested for a spin matters.
 */
#include <memory>

#include "actors/Actor.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "levels/Tile.h"
#include "monsters/Squid.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "texts/Dialogue.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

/// The terms the rule table names, on the owner of a weight object.
bool openWater(const Tile& t) { return t.isWater() && !t.isWalkable(); }

// The flag goes up before the move because several classes answer shouldSlideOnFloe from it.
// Nothing in these helpers lowers it again.
void forcedMove(Actor& a, Direction d, int n) {
    a.movingForcefully = true;
    a.moveInDirection(d, Actor::NO_TURN, n);
}

// Neither freeze nor getBounced takes a direction, so facing is the only place where d is handed
// on and it has to be set first.
void hit(Actor& a, Direction d) {
    a.facing = d;
    a.freeze(Configuration::ABOMINATION_ATTACK_FREEZE_DURATION);
    a.getBounced();
}

// Without a squid this makes no call at all, not even nextEnemy, so callers check hasSquid first.
void squidBounce(Actor& a) {
    if (auto squid = a.getTile()->getSquid()) squid->bounce(a);
}

// On a current n is ignored and reactToCurrent decides the movement; it takes no direction, so
// facing is set before it. Elsewhere n is the number of tiles, 1 for the walkers here and 2 for
// Flier.
void spun(Actor& a, Direction d, int n) {
    a.facing = d;
    if (a.isOnCurrent()) a.reactToCurrent();
    else forcedMove(a, d, n);
}

/// Galed on a vortex it turns and bounces, and the vortex disperses; elsewhere the gale carries it.
void galed(Actor& a, Direction d) {
    // The tile is kept in t because the actor may stand elsewhere after getBounced; asking it for
    // its tile again could then miss the vortex that has to go.
    if (auto t = a.getTile(); t->hasCurrent()) {
        a.facing = d;
        a.getBounced();
        t->disperseAnyCurrent();
    } else {
        forcedMove(a, d, Configuration::galePushDistance);
    }
}

/// Bumped, a heavy body moves one tile only on floe or while frozen; otherwise the turn goes on.
void bumpedOnlyWhenLoose(Actor& a, Direction d) {
    // The current is tested first, so a frozen body on a vortex reacts to the vortex and is not
    // pushed.
    if (a.isOnCurrent()) a.reactToCurrentStunned(d);
    else if (a.isOnFloe() || a.isFrozen()) a.getPushedByPlayer(d, 1);
    else a.nextEnemy();
}

} // namespace

// The returned pointer keeps the actor alive until the reaction ends, even if a call such as drown
// drops the other references to it. It is null while no actor is bound.
std::shared_ptr<Actor> WeightClass::owner() const { return actor ? actor->self() : nullptr; }

void WeightClass::registerSerialFields(plat::SerialMembers& fields) {
    // A back reference: the owner holds this object, not the other way round. Reading it back changes
    // nothing, since the owner binds its object again once it is rebuilt.
    fields.addProperty<std::weak_ptr<Actor>, WeightClass>(
        "actor", *this, [](const WeightClass& w) { return std::weak_ptr<Actor>(w.owner()); },
        [](WeightClass&, std::weak_ptr<Actor>) {});
    fields.add("flagSpinHalted", flagSpinHalted);
}

// A blocked spin passes back from neighbour to neighbour. With A beside B and B beside a Pillar,
// testing B sets its flag, and testing A then finds that flag and halts too. Testing A first would
// read whatever B's previous test left behind. No owner, no tile in that direction or an empty
// tile all count as free.
bool WeightClass::spinTest(Direction direction) {
    auto a = owner();
    auto t = a ? TileLocator::newTileInDirection(direction, a->getTile()) : nullptr;
    if (auto other = t ? t->getActor() : nullptr) {
        // A neighbour without a weight object cannot be marked as halted, but its type can still
        // block below.
        const bool halted = other->weightClassObject && other->weightClassObject->flagSpinHalted;
        if (halted || other->isOfType(ActorType::Pillar) || other->isOfType(ActorType::Cover) ||
            other->isOfType(ActorType::Yeti)) {
            flagSpinHalted = true;
            return false;
        }
    }
    // Clearing the flag matters as much as setting it: a leftover true would go on halting the
    // neighbours that read it.
    flagSpinHalted = false;
    return true;
}

// ---- Lightweight ----

void Lightweight::registerSerialFields(plat::SerialMembers& fields) {
    // Without the base call the subclass would register neither the back reference nor
    // flagSpinHalted.
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

bool Lightweight::shouldSlideOnFloe() { return actor && actor->movingForcefully; }

void Lightweight::getSpun(Direction d) {
    if (auto a = owner()) spun(*a, d, 1);
}

// With no room to move, a body on water runs makeChecks, while one on dry ground gets no call from
// here.
void Lightweight::getSnowballed(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) a->reactToCurrentStunned(d);
    else if (a->roomToBePushed(d)) a->getPushedByPlayer(d, 1);
    else if (a->getTile()->isWater()) a->makeChecks();
}

void Lightweight::getGaled(Direction d) {
    if (auto a = owner()) galed(*a, d);
}

// Room is not tested here; canBeAttacked is the method that answers that.
void Lightweight::getAttacked(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) a->reactToCurrentStunned(d);
    else a->getPushedByPlayer(d, pushDistance);
}

void Lightweight::getAbominationAttacked(Direction d) {
    if (auto a = owner()) hit(*a, d);
}

// The squid comes before the water test, so a body landing on one is bounced instead of drowned.
// Water that is walkable does not count as open and lets the turn go on.
void Lightweight::checkForWater() {
    auto a = owner();
    if (!a || !a->getTile()) return;
    if (a->getTile()->hasSquid()) squidBounce(*a);
    else if (openWater(*a->getTile())) a->drown();
    else a->nextEnemy();
}

bool Lightweight::canBeAttacked(Direction d) {
    auto a = owner();
    return a && (a->isOnCurrent() || a->roomToBePushed(d));
}

// ---- Heavy ----

void Heavy::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

bool Heavy::shouldSlideOnFloe() { return actor && actor->movingForcefully; }

void Heavy::getSpun(Direction d) {
    if (auto a = owner()) spun(*a, d, 1);
}

void Heavy::getSnowballed(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) a->reactToCurrentStunned(d);
    else if (a->roomToBePushed(d)) a->getPushedByPlayer(d, 1);
}

void Heavy::getGaled(Direction d) {
    if (auto a = owner()) galed(*a, d);
}

void Heavy::getAttacked(Direction d) {
    if (auto a = owner()) bumpedOnlyWhenLoose(*a, d);
}

void Heavy::getAbominationAttacked(Direction d) {
    if (auto a = owner()) hit(*a, d);
}

// A squid does not hold up this weight: it is killed and the body drowns. Only a floe on the water
// prevents that.
void Heavy::checkForWater() {
    auto a = owner();
    if (!a || !a->getTile()) return;
    auto t = a->getTile();
    if (t->isWater() && !t->hasFloe()) {
        t->killAnySquids();
        a->drown();
    } else {
        a->nextEnemy();
    }
}

// On solid ground the answer is false even when there is room behind.
bool Heavy::canBeAttacked(Direction d) {
    auto a = owner();
    if (!a) return false;
    if (a->isOnCurrent()) return true;
    if (a->isOnFloe()) return a->roomToBePushed(d);
    return false;
}

// ---- SHeavy ----

void SHeavy::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

bool SHeavy::shouldSlideOnFloe() { return actor && actor->movingForcefully; }

void SHeavy::getSpun(Direction d) {
    if (auto a = owner()) spun(*a, d, 1);
}

void SHeavy::getAttacked(Direction d) {
    if (auto a = owner()) bumpedOnlyWhenLoose(*a, d);
}

void SHeavy::getAbominationAttacked(Direction d) {
    if (auto a = owner()) hit(*a, d);
}

// A floe does not carry this weight but is removed under it, so each kind of water ends in
// drowning and only a dry tile leads to nextEnemy.
void SHeavy::checkForWater() {
    auto a = owner();
    if (!a || !a->getTile()) return;
    auto t = a->getTile();
    if (!t->isWater()) {
        a->nextEnemy();
        return;
    }
    if (t->hasFloe()) {
        // Taking the floe away already asks this actor to check for water and drowns it there.
        t->removeAnyFloe();
        // The check keeps an actor that already drowned during the floe's removal from drowning a
        // second time. It can still be asked because a holds it.
        if (!a->isDead()) a->drown();
    } else {
        t->killAnySquids();
        a->drown();
    }
}

// Refusing also sets the flag, so that a neighbour whose spinTest looks this way halts as well.
bool SHeavy::canSpin(Direction) {
    flagSpinHalted = true;
    return false;
}

// ---- Flier ----

void Flier::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

// Being moved by force is not enough here; only a frozen flier slides.
bool Flier::shouldSlideOnFloe() { return actor && actor->isFrozen(); }

void Flier::getSpun(Direction d) {
    if (auto a = owner()) spun(*a, d, 2);
}

void Flier::getSnowballed(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) a->reactToCurrentStunned(d);
    else if (a->roomToBePushed(d)) a->getPushedByPlayer(d, 1);
    else a->makeChecks();
}

// Unlike galed, this leaves the vortex in place and lets it act on the flier. Elsewhere the push
// is doubled: with galePushDistance at 1 it covers 2 tiles.
void Flier::getGaled(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) a->reactToCurrent();
    else forcedMove(*a, d, 2 * Configuration::galePushDistance);
}

// A bump on a vortex kills. The tile is reached through the actor, so the current is dispersed
// before die runs.
void Flier::getAttacked(Direction d) {
    auto a = owner();
    if (!a) return;
    if (a->isOnCurrent()) {
        a->getTile()->disperseAnyCurrent();
        a->die();
    } else {
        a->getPushedByPlayer(d, pushDistance);
    }
}

// Over water the bounce is replaced by makeChecks, after the freeze, so those checks meet an
// already frozen flier.
void Flier::getAbominationAttacked(Direction d) {
    auto a = owner();
    if (!a) return;
    a->facing = d;
    a->freeze(Configuration::ABOMINATION_ATTACK_FREEZE_DURATION);
    if (!a->getTile()->isWater()) a->getBounced();
    else a->makeChecks();
}

// Only a frozen flier drowns, and that test precedes the squid, the reverse of Lightweight. An
// unfrozen one over open water without a squid simply lets the turn go on.
void Flier::checkForWater() {
    auto a = owner();
    if (!a || !a->getTile()) return;
    if (a->isFrozen() && openWater(*a->getTile())) a->drown();
    else if (a->getTile()->hasSquid()) squidBounce(*a);
    else a->nextEnemy();
}

bool Flier::canBeAttacked(Direction d) {
    auto a = owner();
    return a && (a->roomToBePushed(d) || a->isOnCurrent());
}

// ---- YetiWeight ----

void YetiWeight::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

bool YetiWeight::shouldSlideOnFloe() { return actor && actor->movingForcefully; }

void YetiWeight::getSpun(Direction d) {
    if (auto a = owner()) spun(*a, d, 1);
}

void YetiWeight::getAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

void YetiWeight::getAbominationAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

// A missing tile only skips the squids; nextEnemy still runs, where the other classes that look at
// the tile return early.
void YetiWeight::checkForWater() {
    auto a = owner();
    if (!a) return;
    if (a->getTile()) a->getTile()->killAnySquids();
    a->nextEnemy();
}

bool YetiWeight::canSpin(Direction) {
    flagSpinHalted = true;
    return false;
}

// ---- Swimmer ----

void Swimmer::getAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

void Swimmer::getAbominationAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

// Neighbours are not consulted, and the cleared flag means this actor passes no halt on.
bool Swimmer::canSpin(Direction) {
    flagSpinHalted = false;
    return true;
}

// ---- Argoweight ----

void Argoweight::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

// The force field swallows the snowball: no push and no checks follow.
void Argoweight::getSnowballed(Direction d) {
    auto a = owner();
    if (!a || a->hasForceField) return;
    if (a->roomToBePushed(d)) a->getPushedByPlayer(d, 1);
    else if (a->getTile()->isWater()) a->makeChecks();
}

void Argoweight::getAttacked(Direction d) {
    if (auto a = owner()) a->getPushedByPlayer(d, 1);
}

void Argoweight::getAbominationAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

void Argoweight::checkForWater() {
    auto a = owner();
    if (!a || !a->getTile()) return;
    if (openWater(*a->getTile())) a->drown();
    else a->nextEnemy();
}

// This query has a side effect: each call made while the force field is up plays a conversation.
// Without the field, only NE and NW are accepted, and only with room to move.
bool Argoweight::canBeAttacked(Direction d) {
    auto a = owner();
    if (!a) return false;
    if (a->hasForceField) {
        Service<Conversations>::get().playConversation(
            std::make_shared<Conversation>(TextConversations::BossFightCantTouchThis, Configuration::GAME));
        return false;
    }
    return (d == Direction::NE || d == Direction::NW) && a->roomToBePushed(d);
}

// ---- Coverweight ----

void Coverweight::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("pushDistance", pushDistance);
}

void Coverweight::getSnowballed(Direction d) {
    auto a = owner();
    if (a && a->roomToBePushed(d)) a->getPushedByPlayer(d, 1);
}

void Coverweight::getAttacked(Direction d) {
    if (auto a = owner()) a->getPushedByPlayer(d, 1);
}

void Coverweight::getAbominationAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

// Water is not looked at, so this weight neither drowns nor bounces here.
void Coverweight::checkForWater() {
    if (auto a = owner()) a->nextEnemy();
}

bool Coverweight::canBeAttacked(Direction d) {
    auto a = owner();
    return a && a->roomToBePushed(d);
}

// ---- CutsceneBehavior ----

void CutsceneBehavior::registerSerialFields(plat::SerialMembers& fields) {
    WeightClass::registerSerialFields(fields);
    fields.add("dialogue", dialogue).add("speaker", speaker);
}

void CutsceneBehavior::getAttacked(Direction) {
    auto a = owner();
    if (!a) return;
    auto& talk = Service<Conversations>::get();
    // The running conversation is ended before the new one starts; in the other order the new line
    // would be the one cut off.
    talk.endConversation();
    talk.playConversation(std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue(dialogue, speaker)},
                                                         Configuration::GAME));
    a->nextEnemy();
}

void CutsceneBehavior::getAbominationAttacked(Direction) {
    if (auto a = owner()) a->nextEnemy();
}

void CutsceneBehavior::checkForWater() {
    // Nothing on the water takes a scene character, but the check ends its move: a walk that ends on a
    // vortex hands its torch on.
    if (auto a = owner()) a->nextEnemy();
}

bool CutsceneBehavior::canSpin(Direction) {
    flagSpinHalted = true;
    return false;
}

// Each concrete class defined above has its own entry, and the base WeightClass has none. A new
// subclass needs a line here too, or SerialClasses will not be told of it.
void registerWeightClasses() {
    using plat::SerialClasses;
    SerialClasses::addPlain<Lightweight>();
    SerialClasses::addPlain<Heavy>();
    SerialClasses::addPlain<SHeavy>();
    SerialClasses::addPlain<Flier>();
    SerialClasses::addPlain<YetiWeight>();
    SerialClasses::addPlain<Swimmer>();
    SerialClasses::addPlain<Argoweight>();
    SerialClasses::addPlain<Coverweight>();
    SerialClasses::addPlain<CutsceneBehavior>();
}

} // namespace kelto
