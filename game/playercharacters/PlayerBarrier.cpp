// The hero's barrier: hits, freezing, shoves, stones and the curse; drowning and
// the return to the start; running out of moves; death and the end of the game.
#include <algorithm>
#include <limits>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "effects/EffectFactory.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/GameResults.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "skills/Skill.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

constexpr uint32_t kHitTint = 0xFF6666;
constexpr double kHitTintTime = 0.1;
constexpr double kReturnDelay = 1.0;
constexpr double kGameEndDelay = 2.0;

void systemMessage(const std::string& text) { Service<HudMessages>::get().playSystemMessage(text); }

bool freeOfActorsAndFlames(const std::shared_ptr<Tile>& t) { return t && t->isActorFree() && t->hasNoFire(); }

} // namespace

// ---- Hits ----

void Player::takeDamage(int amount, DamageType) {
    auto keep = self();
    if (isFrozen()) {
        SoundManager::play("abomination_nodamage");
    } else if (!inAbominationMode()) {
        if (auto clip = currentMovieClip()) {
            clip->color = kHitTint;
            std::weak_ptr<plat::MovieClip> weakClip = clip;
            plat::Tweener::timer(kHitTintTime)->onComplete([weakClip] {
                if (auto c = weakClip.lock()) c->color = Configuration::clrOffCooldown;
            });
        }
        Actor::takeDamage(amount);
    } else {
        SoundManager::play("abomination_nodamage");
        decreaseEffectDuration(StatusType::Abomination);
    }
    Service<HudBarrier>::get().updateHp();
}

void Player::loseLife(int amount) {
    auto keep = self();
    damageForTurn += amount;
    Actor::loseLife(amount);
    Service<HudBarrier>::get().updateHp();
}

void Player::playDamageEffects(const Actor& attacker) {
    const bool shielded = inAbominationMode() || isFrozen();
    EffectFactory::newEffect(shielded ? EffectType::IceDust : EffectType::MonsterAttack, getTile(), nullptr, true,
                             Utils::getMonsterAttackOffset(attacker));
    if (!shielded) SoundManager::play("Bite");
}

void Player::stun(int) {}

void Player::freeze(int) {
    if (inAbominationMode()) return;
    play("frozen");
    adjustBitmap();
    removeAllEffects();
    addEffect(StatusType::Frozen, 1);
    // Removing an earlier freeze showed "default": a hero frozen again shows the frozen clip.
    play("frozen");
    offset = Configuration::keltoSpriteOffset;
    setBitmap();
    markCameraBaseline();
}

void Player::becomeUnfrozen() {
    removeAllEffects();
    offset = Configuration::keltoSpriteOffset;
    play("default");
    setBitmap();
}

void Player::getShoved(int distance, const Actor& attacker) {
    auto keep = self();
    facing = attacker.facing;
    if (isOnCurrent()) reactToCurrent();
    else getPushed(facing, distance);
}

void Player::getRocked(Direction direction) {
    auto keep = self();
    // Where nothing moves him the torch the thrower passed him stays his: the monsters that have not
    // acted yet wait for his next action (a walk, a bump, or the thaw of a frozen hero) to hand it on.
    if (isFrozen() || inAbominationMode()) {
        SoundManager::play("abomination_nodamage");
        return;
    }
    takeDamage(1);
    if (hp <= 0) return;
    if (isOnCurrent()) {
        facing = direction;
        reactToCurrent();
    } else if (roomToBePushed(direction)) {
        getPushedByPlayer(direction, 1);
    } else if (getTile() && getTile()->isWater()) {
        makeChecks();
    }
}

void Player::getThrown(const std::shared_ptr<Tile>& tile) {
    auto keep = self();
    facing = Direction::W;
    Actor::getThrown(tile);
    // Open water takes its own barrier point when he drowns there.
    if (tile && !(tile->isWater() && !tile->hasFloe())) takeDamage(1);
}

void Player::getCurseAttacked(const Actor& attacker) {
    auto keep = self();
    playDamageEffects(attacker);
    giveCurseScroll();
    if (!isFrozen() && !inAbominationMode()) takeDamage(1);
}

// ---- Drowning and the return ----

void Player::drown() {
    if (hasDied_) return;
    auto keep = self();
    flagDrowning = true;
    const auto tile = getTile();
    if (tile) tile->tallyDrowning();
    loseLife(Configuration::drowningPenalty);
    removeAllEffects();
    hideSprite();
    EffectFactory::newEffect(EffectType::Splash, tile);
    if (!awayUntilReturn("Fell into the water.")) {
        hp = 0;
        Service<HudBarrier>::get().updateHp();
        hideSprite();
    }
}

bool Player::awayUntilReturn(const std::string& message) {
    // Every monster acts again after his next action, those that had acted this turn too.
    if (Level* level = Registry::level()) level->emptyTurnList();
    Service<TurnEngine>::get().addMonstersToTurnList();
    if (jumpDirection) endedJumpEarly();
    if (hp <= 0) return false;
    systemMessage(message);
    Service<HudActivity>::get().becomeInactive();
    after(kReturnDelay, &Player::undrown);
    removeAllEffects();
    return true;
}

std::shared_ptr<Tile> Player::getReturnTile() const {
    const Level* level = Registry::level();
    if (!level) return nullptr;
    const auto start = level->getTileByCoordinates(level->start.x, level->start.y);
    if (freeOfActorsAndFlames(start)) return start;
    if (start)
        for (const auto& n : start->getNeighboringTiles())
            if (freeOfActorsAndFlames(n)) return n;
    // Start and neighbours all taken: the nearest land tile he can stand on, column by column at a tie.
    // A floe over water is no such tile: it melts under him.
    std::shared_ptr<Tile> best;
    int bestDistance = std::numeric_limits<int>::max();
    const auto standable = [](const Tile& t) { return t.isTile && t.isSafeToWalkTo() && t.hasNoFire(); };
    for (const auto& t : level->getEveryTileThat(standable)) {
        const int d = Utils::getDistance(t->getCoordinates(), level->start);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

void Player::undrown() {
    auto keep = self();
    if (hasDied_) return;
    auto target = getReturnTile();
    if (!target) target = getTile();   // nowhere to go: he comes back where he vanished
    if (!target) return;
    leaveTileAndMoveToNewTile(target);
    setDisplayOrderValue(0.5);
    Service<BoardCamera>::get().sortActorsInDisplayList();
    animateToTile(target)->onComplete(whileAlive<Player>([](Player& hero) {
        if (!hero.isDead()) hero.completeDrown();
    }));
    Service<HudActivity>::get().becomeActive();
}

void Player::completeDrown() {
    flagDrowning = false;
    stopMovingAndReappear();
}

void Player::reappear() {
    if (sprite_) sprite_->visible = true;
    Service<HudActivity>::get().becomeActive();
}

void Player::stopMovingAndReappear() {
    auto keep = self();
    stopMoving();
    reappear();
}

void Player::setToStart() {
    auto keep = self();
    Level* level = Registry::level();
    if (!level) return;
    const auto start = level->getTileByCoordinates(level->start.x, level->start.y);
    if (!start) return;
    // Whatever stood there leaves the game whole, so no ghost of it keeps taking turns.
    if (auto occupant = start->getActor(); occupant && occupant.get() != this) level->evictActor(occupant);
    leaveTileAndMoveToNewTile(start);
    adjustBitmap();
}

void Player::outOfMoves() {
    auto keep = self();
    loseLife(Configuration::drowningPenalty);
    removeAllEffects();
    hideSprite();
    EffectFactory::newEffect(EffectType::WarpOut, getTile());
    if (!awayUntilReturn("No moves. Lose 1 Barrier and return to start."))
        systemMessage("No moves. Less than 1 barrier left; warping out.");
}

// ---- Defeat ----

void Player::die() {
    if (hasDied_) return;
    hasDied_ = true;
    auto keep = self();
    if (Registry::difficulty != Configuration::STORY) KeltoProgressManager::getInstance().wipeProgress();
    flagDrowning = false;
    resetCooldowns();
    removeAllHighlights();
    Level* level = Registry::level();
    if (level) {
        level->cleanTiles();
        level->emptyTurnList();
    }
    SoundManager::stopMusic();
    SoundManager::play("levelend");
    EffectFactory::newEffect(EffectType::WarpOut, getTile());
    playGameOverConversation();
    if (level) level->removeActor(this);
    Service<HudActivity>::get().setTouchable(false);
    // Held strongly: off the level, the hero must still be there to hand the game over.
    plat::Tweener::timer(kGameEndDelay)->onComplete([keep] { static_cast<Player&>(*keep).gameEnd(); });
}

void Player::gameEnd() {
    if (gameEnded_) return;
    gameEnded_ = true;
    auto& results = Service<GameResults>::get();
    results.checkForWin();
    if (results.wonThisGame()) return;
    if (Registry::difficulty == Configuration::PLACEMENT) {
        results.gradePlacement();
        results.saveMetaGame();
    } else if (Registry::rankedGame) {
        results.addLoss();
    }
    results.goToLossState();
}

void Player::playGameOverConversation() {
    const auto& lines = Registry::difficulty == Configuration::STORY ? TextConversations::ranOutOfBarrierStory
                                                                      : TextConversations::ranOutOfBarrier;
    playLines(lines);
}

} // namespace kelto
