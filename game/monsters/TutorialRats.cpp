/*
 * Builds the first tutorial's two rats and runs the second one's turn and push. Each turn of that
 * rat takes one of three paths: a single lured step, a bite, or a plain pass. A push goes through
 * the base class before the gift of the practice Snowball, which touches the hero, the HUD, the
 * sound and the conversation in turn. Two flags, each set once and not reset here, keep the step
 * and the gift from happening twice.
 */
#include "monsters/TutorialRats.h"

#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "levels/Tile.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

constexpr double kRatFps = 6;
constexpr int kRatHeldFrame = 3;
constexpr double kRatHeldSeconds = 0.3;
/// The sleeping rat stays frozen longer than any tutorial lasts.
constexpr int kSleepTurns = 999;

} // namespace

// ---- SleepyRat ----

SleepyRat::SleepyRat()
    : Monster(ActorType::SleepyRat, characterClip("Rat", kRatFps, kRatHeldFrame, kRatHeldSeconds)) {
    addClips(false);
    setWeightClassObject(std::make_shared<Lightweight>(this));
    freeze(kSleepTurns);
}

std::shared_ptr<plat::MovieClip> SleepyRat::makeDefaultClip(bool) const {
    return characterClip("Rat", kRatFps, kRatHeldFrame, kRatHeldSeconds);
}

void SleepyRat::addClips(bool) { addMovieClip(characterClip("frozen_rat", 1), "frozen"); }

// ---- NotAsSleepyRat ----

NotAsSleepyRat::NotAsSleepyRat() : Monster(ActorType::NotAsSleepyRat, characterClip("Rat", kRatFps)) {
    // A virtual call inside a constructor runs this class's own override, so only "frozen" is
    // added.
    addClips(false);
    setWeightClassObject(std::make_shared<Lightweight>(this));
}

std::shared_ptr<plat::MovieClip> NotAsSleepyRat::makeDefaultClip(bool) const { return characterClip("Rat", kRatFps); }

void NotAsSleepyRat::addClips(bool) { addMovieClip(characterClip("frozen_rat", 12), "frozen"); }

void NotAsSleepyRat::takeTurn() {
    auto keep = self();
    const Player* h = hero();
    const auto heroTile = h ? h->getTile() : nullptr;
    if (!moved && heroTile && heroTile->getCoordinates() == IntPoint(kLureX, kLureY)) {
        moved = true;
        // The lure at (11, 5) is used up before the step, so a later visit there falls through to
        // the bite or the pass. This branch leaves the torch to the step and does not call
        // nextEnemy itself.
        moveCloserToKelto();
    } else if (isNextToPlayer() && !frozen()) {
        // Without a skill the bite is skipped, yet the turn still passes.
        if (skill) skill->execute();
        nextEnemy();
    } else {
        nextEnemy();
    }
}

void NotAsSleepyRat::getPushedByPlayer(Direction direction, int distance) {
    auto keep = self();
    Monster::getPushedByPlayer(direction, distance);
    if (gaveSnowball) return;
    // Set before the gift, so a second push arriving while the gift runs cannot start another.
    gaveSnowball = true;
    quillshGivesKeltoSnowball();
}

void NotAsSleepyRat::quillshGivesKeltoSnowball() {
    auto snowball = SkillFactory::newSkill(SkillType::FakeSnowball);
    Player* h = hero();
    // Checked before anything changes: no flash, sound or lesson line comes without a Snowball in
    // the hero's hands.
    if (!snowball || !h) return;
    h->giveSkill(snowball);
    auto& hud = Service<HudSpells>::get();
    hud.addSkill(snowball);
    if (snowball->skillType) hud.playHudFlashes(*snowball->skillType);
    SoundManager::play("Learn_Spell");
    auto& talk = Service<Conversations>::get();
    talk.setConversation(std::make_shared<Conversation>(TextConversations::TutorialCutsceneReceiveSnowball,
                                                        Configuration::REQUIRED_HUD, Configuration::SpotColor1));
    talk.advanceConversation();
}

} // namespace kelto
