// The hero's spells and their recharge at orbs, his two candy slots, and how
// he leaves a level through an exit.
#include <algorithm>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/EffectFactory.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "services/Conversations.h"
#include "services/GameResults.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/RunningGame.h"
#include "services/ScoreKeeping.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "terrain/Scroll.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

constexpr double kNextLevelDelay = 2.0;
constexpr int kChaseLevel = 1;
constexpr int kFirstPlayLevel = 5;

// Gives 0 when no generator runs, which matches neither special level below. It does not check for
// story mode itself; the callers do.
int storyLevelIndex() {
    const Generator* generator = Service<RunningGame>::get().currentGenerator();
    return generator ? generator->currentLevelIndex : 0;
}

bool inStory() { return Registry::difficulty == Configuration::STORY; }

} // namespace

// ---- Spells ----

void Player::giveSkill(const std::shared_ptr<Skill>& skill) {
    if (!skill) return;
    skill->setOwner(self());
    skillArray.push_back(skill);
    // A new spell starts with its cooldown reset, and the display is refreshed only once the spell
    // is in the list.
    skill->resetCooldown();
    Service<HudSpells>::get().updateSkills();
}

bool Player::hasSkill(SkillType kind) const {
    return std::any_of(skillArray.begin(), skillArray.end(), [kind](const auto& s) { return s && s->skillType == kind; });
}

int Player::numSkillsOfType(DisciplineType discipline) const {
    switch (discipline) {
    case DisciplineType::Ice: return numIceSkills;
    case DisciplineType::Air: return numairSkills;
    case DisciplineType::Fire: return numFireSkills;
    // Disciplines without a counter count as zero.
    default: return 0;
    }
}

void Player::setNumSkills(int ice, int air, int fire) {
    numIceSkills = ice;
    numairSkills = air;
    numFireSkills = fire;
}

void Player::resetSkills() {
    setNumSkills(0, 0, 0);
    skillArray.clear();
    Service<HudSpells>::get().clearAbilitiesAndScrolls();
}

// Empties the spell list but keeps the three discipline counts, which resetSkills() sets to zero
// as well.
void Player::removeSkills() {
    skillArray.clear();
    Service<HudSpells>::get().updateSkills();
}

void Player::resetCooldowns() {
    for (const auto& s : skillArray)
        if (s) s->resetCooldown();
    Service<HudSpells>::get().updateSkills();
}

void Player::replaceSkillsWithRealOnes() {
    auto keep = self();
    // Everything is cleared first, so he ends up with exactly these two spells, in this order.
    resetSkills();
    auto& hud = Service<HudSpells>::get();
    for (SkillType kind : {SkillType::Snowball, SkillType::Floe}) {
        auto spell = SkillFactory::newSkill(kind);
        giveSkill(spell);
        hud.addSkill(spell);
    }
}

void Player::removeAllHighlights() {
    for (const auto& s : skillArray)
        if (s) s->removeHighlights();
}

void Player::passSkills(Player& receiver) {
    const auto spells = skillArray;
    for (const auto& s : spells) receiver.giveSkill(s);
    receiver.removeSkills();
}

void Player::chargeAbilities() {
    // Walks a copy, so that a change to skillArray during handleCooldown() cannot upset the loop.
    const auto spells = skillArray;
    for (const auto& s : spells)
        if (s) s->handleCooldown();
    Service<HudSpells>::get().updateSkills();
}

void Player::collectOrb() {
    // The recharge does not depend on the tile; only claiming the orb does.
    chargeAbilities();
    if (const auto& tile = getTile()) tile->claimOrb();
    SoundManager::play("OrbCollect");
}

void Player::skillIsReady() { SoundManager::play("Cooldown"); }

void Player::OnMeltingFloe() {
    const auto& tile = getTile();
    // An orb on a floe's tile is collected once the floe is gone, without a new step. While the
    // floe still counts as present nothing happens.
    if (tile && tile->hasActiveOrb() && !tile->hasFloe()) collectOrb();
}

// ---- Candy ----

void Player::acquireScroll(const std::shared_ptr<Skill>& skill) {
    if (!skill) return;
    // The right slot fills first, then the left. With both taken the method returns and changes
    // nothing.
    std::shared_ptr<Skill>* slot = !rightScroll ? &rightScroll : !leftScroll ? &leftScroll : nullptr;
    if (!slot) return;
    *slot = skill;
    skill->setOwner(self());
    Service<HudSpells>::get().addScroll(skill);
}

void Player::checkForScroll() {
    const auto& tile = getTile();
    if (!tile || !tile->hasScroll()) return;
    const auto candy = tile->scroll.lock();
    // A note goes into neither slot, so it is picked up even when both are full.
    if (!leftScroll || !rightScroll || (candy && candy->isNote())) pickUpScroll(tile);
}

void Player::pickUpScroll(const std::shared_ptr<Tile>& tile) {
    if (!tile) return;
    // The candy is looked at before giveScroll() takes it from the tile, because its kind decides
    // whether the result goes to a slot.
    const auto candy = tile->scroll.lock();
    if (!candy) return;
    if (candy->isNote()) tile->giveScroll();
    else acquireScroll(tile->giveScroll());
}

void Player::giveCurseScroll() { acquireScroll(SkillFactory::newSkill(SkillType::Curse)); }

// ---- Leaving a level ----

void Player::checkForExit() {
    auto keep = self();
    const auto tile = getTile();
    if (!tile || !tile->isAnExit()) return;
    // On this one story level the exit stays shut as long as an IntroSlime is in the level's actor
    // list. Without a level the list counts as empty and the exit works.
    if (inStory() && storyLevelIndex() == kFirstPlayLevel) {
        const Level* level = Registry::level();
        const bool jellyAlive = level && std::any_of(level->listOfActors.begin(), level->listOfActors.end(), [](const auto& a) {
            return a && a->isOfType(ActorType::IntroSlime);
        });
        if (jellyAlive) {
            Service<Conversations>::get().endConversation();
            Service<HudMessages>::get().playSystemMessage("You must kill the Jelly first!");
            // Named with its class so that the base version runs, whatever Player does when it
            // stops.
            Actor::stopMoving();
            return;
        }
    }
    endLevel();
}

void Player::endLevel() {
    // A hero with no hp left cannot finish the level, even on the exit.
    if (hp <= 0) return;
    auto keep = self();
    Service<ScoreKeeping>::get().levelEndSegmentIncrease();
    // The warp comes first because it plays on his tile; the board is cleaned only later, in
    // goToNextLevel().
    warpOut();
    advanceToNextLevel();
}

void Player::warpOut() {
    hideSprite();
    const auto& tile = getTile();
    // The chase level ends with the arriving effect instead of the leaving one.
    // advanceToNextLevel() also leaves out the closing lines there.
    const bool chase = inStory() && storyLevelIndex() == kChaseLevel;
    EffectFactory::newEffect(chase ? EffectType::WarpIn : EffectType::WarpOut, tile);
    SoundManager::play("levelend");
    if (tile) tile->deactivateExit();
}

void Player::advanceToNextLevel() {
    auto keep = self();
    // Emptied before the pause, so that no turn still waiting in the list is played in a level
    // that is over.
    if (Level* level = Registry::level()) level->emptyTurnList();
    removeAllEffects();
    if (Registry::difficulty == Configuration::STORY) {
        Service<HudActivity>::get().becomeInactive();
        // The controls stay inactive for the two seconds until goToNextLevel() turns them on
        // again. Every path that makes them inactive must therefore schedule that call.
        after(kNextLevelDelay, &Player::goToNextLevel);
        if (storyLevelIndex() != kChaseLevel) playLines(TextConversations::storyModeLevelComplete);
    } else if (Registry::difficulty == Configuration::TUTORIAL) {
        Service<HudActivity>::get().becomeInactive();
        playLines(TextConversations::tutorialComplete);
        after(kNextLevelDelay, &Player::goToNextLevel);
    } else {
        // Other difficulties get the result screen, and no move to the next level is scheduled
        // here.
        Service<GameResults>::get().showLevelEnd();
    }
    saveTotalMonstersKilled();
}

void Player::goToNextLevel() {
    // Done before nextLevel(), while Registry still names the level that has just ended.
    if (Level* level = Registry::level()) level->cleanTiles();
    Service<HudActivity>::get().becomeActive();
    Service<TurnEngine>::get().nextLevel();
}

void Player::resetNewLevel() {
    if (sprite_) sprite_->visible = true;
    // The bonus never lifts him above maxHp: with 8 hp, a maximum of 10 and a bonus of 5 he would
    // start at 10, not 13.
    hp = std::min(hp + Configuration::keltoEndLevelHealthBonus, maxHp);
    removeAllEffects();
    // A spell or jump aim left from the last level would refer to tiles that are gone.
    currentSkill.reset();
    jumpDirection.reset();
    Service<HudBarrier>::get().updateHp();
}

void Player::saveTotalMonstersKilled() {
    // Only this level's kills, once: the earlier levels' were added when they ended, and a game saved on
    // the exit and resumed there ends its level again. Stored at once, so that a close on the level end
    // does not lose them.
    auto& meta = MetaGameManager::getInstance();
    // The kills are taken only when there is a record to add them to, so without one the count is
    // not used up.
    if (MetaGameObject* record = meta.getMetaGameInformation()) {
        record->increaseTotalMonstersKilled(Service<ScoreKeeping>::get().takeKillsThisLevel());
        meta.saveMetaGameData();
    }
}

} // namespace kelto
