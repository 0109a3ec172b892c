/*
 * Turns a board tap into a cast, a bump or a walk, and decides whether that action ends the hero's
 * turn. A tap is ignored while the level's list of movers is not empty; otherwise it sets
 * shouldPassTurn, which a cast clears again, and nextEnemy later reads that flag to hand the torch
 * on or keep it. Walks continue through the tile hooks, which freeze water for the Abomination,
 * collect orbs and candy, wake sleepers and detect exits.
 */
#include "playercharacters/Player.h"

#include "playercharacters/PrinceKelto.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "plat/Tween.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/RunningGame.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "world/TileLocator.h"

namespace kelto {

namespace {

constexpr int kShakeDistance = 4;

void systemMessage(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }

/// The introduction kinds that wake only when nearer than the awaken range; every other kind wakes at it.
bool wakesOnlyWhenNearer(ActorType kind) {
    switch (kind) {
    case ActorType::IntroFoxyMama:
    case ActorType::IntroSlime:
    case ActorType::IntroCurseKid:
    case ActorType::IntroBrute:
    case ActorType::IntroLich:
    case ActorType::IntroTrickster:
    case ActorType::IntroTroggle:
    case ActorType::IntroBat:
        return true;
    default:
        return false;
    }
}

} // namespace

Player::Player(std::shared_ptr<plat::MovieClip> defaultClip) : Actor(ActorType::KELTO, std::move(defaultClip)) {
    addMovieClip(HeroClips::makeAbomination(), "abomination");
}

// Unlike a new hero, a restored one begins with these flags down, so nextEnemy keeps the torch
// until something, such as a tap, raises shouldPassTurn.
Player::Player(plat::RestoreTag tag) : Actor(tag), shouldPassTurn(false), recordOrbs(false), firstTime(false) {}

Player::~Player() {
    // Cleared only if it still points here: a newer hero may already be registered when the old
    // one is destroyed.
    if (Registry::player == this) Registry::player = nullptr;
}

// ---- Taps ----

bool Player::thingsAreMoving() const {
    const Level* level = Registry::level();
    return level && !level->listOfMovers.empty();
}

void Player::handleClick(const ClickInfo& clickInfo) {
    if (shouldNotMove()) return;
    auto keep = self();
    facing = clickInfo.direction;
    recordOrbs = true;
    shouldPassTurn = true;
    if (usingASkill()) useSkill(clickInfo);
    else moveOrAttack(clickInfo.direction);
}

void Player::useSkill(const ClickInfo& clickInfo) {
    shouldPassTurn = false;
    recordOrbs = false;
    // A copy keeps the skill alive through execute even if the cast resets currentSkill.
    auto skill = currentSkill;
    if (skill) skill->execute(clickInfo.direction, clickInfo.tiltedDirection);
    Service<HudSpells>::get().updateSkills();
}

void Player::moveOrAttack(Direction direction) {
    const auto& tile = getTile();
    auto next = tile ? TileLocator::newTileInDirection(direction, tile) : nullptr;
    // At the board's edge the tap has no effect beyond turning him, and the turn stays his.
    if (!next) return;
    if (auto target = next->getActor()) attack(direction, *target);
    else walkInDirectionIfPossible(direction);
}

void Player::attack(Direction direction, Actor& target) {
    auto keep = target.self();
    // The Abomination overrides a target's refusal, except the yeti's; as the yeti refuses every
    // bump, neither form can hit it.
    const bool allowed = target.canBeAttacked(direction) || (inAbominationMode() && !target.isOfType(ActorType::Yeti));
    // A refused bump returns before passTorch, so he may tap again.
    if (!allowed) {
        playCantDoThatFeedback();
        if (target.isOfType(ActorType::Pillar)) systemMessage("Can't bump pillars.");
        if (target.weightClass == HEAVY) systemMessage("Can't bump HEAVY monsters without FLOE or a VORTEX.");
        return;
    }
    const Generator* generator = Service<RunningGame>::get().currentGenerator();
    // Covers level indices 0, 1 and 2 of a story game, where a bump gets the plain button sound
    // and no effect.
    const bool storyPrologue =
        Registry::difficulty == Configuration::STORY && generator && generator->currentLevelIndex < 3;
    if (storyPrologue) {
        SoundManager::play("backButtonPress");
    } else {
        SoundManager::play("Attack");
        EffectFactory::newEffect(EffectType::PlayerAttack, target.getTile());
    }
    // The torch goes first, so the target already holds it when its reaction to the bump runs.
    passTorch(target);
    if (inAbominationMode()) target.getAbominationAttacked(direction);
    else target.getAttacked(direction);
}

void Player::walkInDirectionIfPossible(Direction direction, int distance) {
    facing = direction;
    const auto& tile = getTile();
    auto target = tile ? TileLocator::newTileInDirection(direction, tile, distance) : nullptr;
    // A null target also fails this test, which is why the tile can be used unchecked below.
    if (!canWalkToTileForTurn(target)) {
        playCantDoThatFeedback();
        return;
    }
    if (target->hasCurrent()) SoundManager::play("current_walk");
    else SoundManager::play("Walk");
    moveInDirection(direction, PASS_WHEN_DONE_ANIMATING);
}

bool Player::canWalkToTileForTurn(const std::shared_ptr<Tile>& tile) const {
    if (!tile) return false;
    return inAbominationMode() ? tile->isSafeToAbominationWalkTo() : tile->isSafeToWalkTo();
}

// ---- Entering, passing and stopping ----

void Player::moveToNewTile(const std::shared_ptr<Tile>& tile) {
    // All of this happens before the base entry, so that the entry finds the tile already frozen
    // and cleared.
    if (tile && inAbominationMode() && !isDead()) {
        // The form freezes the water he wades into and clears what lives there.
        tile->killAnySquids();
        tile->addFloe();
        if (auto slime = tile->getSlime()) slime->die();
        tile->disperseAnyCurrent();
    }
    Actor::moveToNewTile(tile);
}

void Player::passThroughTile() {
    Actor::passThroughTile();
    // The base pass comes first and may have killed him; a dead hero picks up nothing.
    if (isDead()) return;
    const auto tile = getTile();
    if (!tile) return;
    // An orb beneath a floe stays where it is.
    if (tile->hasActiveOrb() && !tile->hasFloe()) collectOrb();
    checkForScroll();
}

void Player::makeChecks() {
    const auto tile = getTile();
    // A hero being moved by force, or sharing the exit with a monster, gets the ordinary checks
    // instead of leaving.
    if (tile && tile->isAnActiveExit() && !movingForcefully && !tile->hasAMonster()) checkForExit();
    else Actor::makeChecks();
}

void Player::stopMoving() {
    auto keep = self();
    const auto tile = getTile();
    // Looser than the test in makeChecks: a forced move that comes to rest on an exit also ends
    // the level.
    if (tile && tile->isAnActiveExit()) {
        // The base stop is left out: he stays among the movers, so no tap counts while the level ends.
        checkForExit();
    } else {
        checkSleepingActors();
        Actor::stopMoving();
    }
    markCameraBaseline();
}

void Player::stopMovingForGood() {
    // Leftover jump state is dropped here so it cannot carry over into his next move.
    jumpDirection.reset();
    flagDisabledJump = false;
    Actor::stopMovingForGood();
}

void Player::nextEnemy() {
    if (shouldPassTurn) Service<TorchList>::get().giveUpTorch(self());
}

void Player::giveUpTorchNow() { Service<TorchList>::get().giveUpTorch(self()); }

void Player::checkSleepingActors() {
    const Level* level = Registry::level();
    if (!level || !getTile()) return;
    for (const auto& monster : level->getSleepingActors()) {
        if (!monster || !monster->getTile()) continue;
        const double d = distanceToActor(*monster);
        // The two comparisons differ only at the exact range: there an IntroBat sleeps on while an
        // ordinary monster wakes.
        const bool near = wakesOnlyWhenNearer(monster->actorType) ? d < Configuration::monsterAwakenRange
                                                                   : d <= Configuration::monsterAwakenRange;
        if (near) monster->wakeUp();
    }
}

void Player::playCantDoThatFeedback() {
    shake();
    SoundManager::play("backButtonPress");
}

void Player::shake() { shakeBy(kShakeDistance); }

void Player::loseTurnToThaw() {
    auto keep = self();
    // The thaw hands the turn to the monsters: his later hand-offs in their turn must pass it on too.
    shouldPassTurn = true;
    // The torch leaves while he still counts as Frozen, since becomeUnfrozen removes his effects
    // only afterwards.
    giveUpTorchNow();
    systemMessage("Unfrozen");
    becomeUnfrozen();
}

// The callback is dropped if he is destroyed first, which suits the delayed undrown. The game end
// after his death must run regardless, so die sets its own timer that holds him strongly.
void Player::after(double seconds, void (Player::*fn)()) { plat::Tweener::timer(seconds)->onComplete(whileAlive(fn)); }

} // namespace kelto
