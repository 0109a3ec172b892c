#include "hud/Hud.h"

#include <algorithm>
#include <cmath>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "services/Service.h"
#include "states/GameState.h"
#include "ui/Picture.h"
#include "hud/TextFeed.h"
#include "world/Conversation.h"
#include "skills/Skill.h"
#include "texts/TextConversations.h"

namespace kelto {

Hud::Hud(GameState& game) : game_(game) {
    // The HUD takes every touch on the game screen, the board's included.
    touchArea_ = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0x000000);
    touchArea_->setAlpha(0.0f);
    addChild(touchArea_);
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) {
        if (auto* touch = dynamic_cast<plat::TouchEvent*>(&e)) buttonTapHandler(*touch);
    });
    installServices();
    textFeed = TextFeed::create();
    updateScore();
    becomeActive();
}

Hud::~Hud() { uninstallServices(); }

void Hud::installServices() {
    Service<HudMessages>::set(this);
    Service<HudActivity>::set(this);
    Service<Conversations>::set(this);
    Service<HudSpells>::set(this);
    Service<HudBarrier>::set(this);
    Service<HudNumbers>::set(this);
    Service<HudSegments>::set(this);
    Service<DialogueBox>::set(this);
}

void Hud::uninstallServices() {
    Service<HudMessages>::unset(this);
    Service<HudActivity>::unset(this);
    Service<Conversations>::unset(this);
    Service<HudSpells>::unset(this);
    Service<HudBarrier>::unset(this);
    Service<HudNumbers>::unset(this);
    Service<HudSegments>::unset(this);
    Service<DialogueBox>::unset(this);
}

// ---- Touch routing ----

bool Hud::canClickThroughThisCutscene() {
    return Registry::inputMode == Configuration::CUTSCENE || Registry::inputMode == Configuration::ADVANCE_CUTSCENE;
}

void Hud::buttonTapHandler(const plat::TouchEvent& event) {
    if (!touchable || !active) return;
    const plat::Touch* touch = event.getTouch(this, plat::TouchPhase::Began);
    if (!touch) return;
    // The game may tear this HUD down in answer to the tap.
    const auto keep = shared_from_this();
    Player* hero = Registry::player;
    if (hero && hero->isFrozen()) {
        hero->loseTurnToThaw();
        makeTapToContinueTextInvisible();
        return;
    }
    if (canClickThroughThisCutscene()) {
        if (conversation) conversation->completeCurrentDialogue();
        return;
    }
    game_.mapTapHandler(static_cast<int>(std::lround(touch->globalX)), static_cast<int>(std::lround(touch->globalY)));
    makeTapToContinueTextInvisible();
    game_.checkForOutOfMoves();
}

// ---- Activity ----

void Hud::becomeActive() { active = true; }

void Hud::becomeInactive() {
    active = false;
    tapToContinueVisible = false;
}

// ---- Messages ----

void Hud::playSystemMessage(const std::string& text) {
    if (Registry::difficulty == Configuration::TUTORIAL) return;
    game_.textLogRecord.push_back(text);
    if (!conversation || conversation->isEnded())
        playConversation(std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue(text, -1)}, Configuration::GAME));
}

void Hud::clearTextFeed() {
    if (textFeed) textFeed->clear();
    setTextFeedText("");
}

// ---- Conversations ----

void Hud::playConversation(std::shared_ptr<Conversation> c, bool forced) {
    if (forced) endConversation();
    if (!c || (conversation && !conversation->isEnded())) return;
    Registry::inputMode = Configuration::GAME;
    conversation = std::move(c);
    if (!conversation->lines().empty()) {
        const int speaker = conversation->lines().front().getSpeakerID();
        if (speaker != TextConversations::NONE) slideInSpeakerIcon(speaker);
    }
    advanceConversation();
}

void Hud::setConversation(std::shared_ptr<Conversation> c) {
    conversation = std::move(c);
    if (conversation) Registry::inputMode = conversation->endingMode();
}

void Hud::advanceConversation() {
    if (const auto c = conversation) c->advance();
    tapToContinueVisible = canClickThroughThisCutscene();
}

void Hud::endConversation() {
    if (const auto c = conversation) c->endScene();
    tapToContinueVisible = false;
}

void Hud::updateText() {
    if (const auto c = conversation) c->updateText();
}

uint32_t Hud::getRequiredColor() const { return conversation ? conversation->getRequiredColor() : 0; }

void Hud::removeTapHereMarker() {
    if (!Registry::tapHere) return;
    const auto marker = std::move(Registry::tapHere);
    marker->removeFromParent(true);
}

// ---- The dialogue box ----

void Hud::slideInSpeakerIcon(int speaker) {
    if (speaker < 0 || speaker >= Configuration::totalPortraits) return;
    activePortrait = speaker;
}

bool Hud::slideAwayAllSpeakerIcons() {
    const bool any = activePortrait >= 0;
    activePortrait = -1;
    return any;
}

void Hud::showTapHere(int atX, int atY) {
    auto marker = Picture::frame("ui_tap_here", static_cast<float>(atX), static_cast<float>(atY));
    addChild(marker);
    Registry::tapHere = marker;
}

void Hud::logText(const std::string& text) { game_.textLogRecord.push_back(text); }

void Hud::keltoSqueaks() { game_.keltoSqueaks(); }

// ---- Spell and candy slots ----

void Hud::addSkill(std::shared_ptr<Skill> skill) {
    if (!skill || numSkills >= kSpellSlots) return;
    spellButtons[static_cast<std::size_t>(numSkills++)] = std::move(skill);
}

void Hud::addScroll(std::shared_ptr<Skill> skill) {
    if (!skill) return;
    if (!rightScroll) rightScroll = std::move(skill);
    else if (!leftScroll) leftScroll = std::move(skill);
}

void Hud::removeScroll(const Skill* skill) {
    if (!skill) return;
    if (rightScroll.get() == skill) rightScroll.reset();
    else if (leftScroll.get() == skill) leftScroll.reset();
}

void Hud::clearAbilitiesAndScrolls() {
    spellButtons.fill(nullptr);
    numSkills = 0;
}

bool Hud::stopCasting() {
    Player* hero = Registry::player;
    if (!hero || !hero->currentSkill || !hero->currentSkill->cancelCast()) return false;
    playSystemMessage("Spell Canceled.");
    updateSkills();
    return true;
}

// ---- Barrier, score and segments ----

void Hud::updateHp() {
    const Player* hero = Registry::player;
    if (!hero) return;
    shownHp = hero->inAbominationMode() ? hero->getAbominationDuration() : hero->hp;
}

void Hud::updateScore() {
    const Score* score = game_.score.get();
    if (!score) return;
    const int goal = game_.currentGameScoreGoal;
    shownScore = goal > 0 ? std::max(0, goal - score->totalPoints) : score->totalPoints;
}

} // namespace kelto
