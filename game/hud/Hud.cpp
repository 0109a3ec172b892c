/*
 * Builds the HUD and links the board, the hero and the speakers through it. A touch first goes to
 * buttonTapHandler, which spends it on a frozen hero, a dialogue line or the board, and is then
 * told to the registered listeners. One conversation at a time holds the current slot, and the
 * input mode it sets decides how the next tap is read. Skipping a scene runs through a fade, a
 * black pause and a cleanup before the next level starts. The constructor offers the HUD as a
 * service once its parts exist, and the destructor withdraws it.
 */
#include "hud/Hud.h"

#include <algorithm>
#include <cmath>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "core/SaveNotices.h"
#include "core/Utils.h"
#include "hud/BonusPointNumber.h"
#include "hud/HealthBall.h"
#include "hud/HudButton.h"
#include "hud/HudMenuButon.h"
#include "hud/HudScrollButton.h"
#include "hud/ObjectiveText.h"
#include "hud/Portrait.h"
#include "hud/SegmentIndicator.h"
#include "hud/TextFeed.h"
#include "levels/Generator.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "score/Score.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "states/GameState.h"
#include "states/TextLogState.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Picture.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

namespace kelto {

using C = Configuration;
using TC = TextConversations;

namespace {

// The back and front frames share this offset so that they line up; it is negative because they
// begin above the HUD's own top.
constexpr float kFrameTop = -44;
constexpr float kTextLogHeight = 80;

std::shared_ptr<plat::Image> frameAt(const std::string& name, float x, float y) {
    auto image = Picture::frame(name, x, y);
    image->smoothing = false;
    return image;
}

/// The information lines named for a kind, the first-meeting kinds taking their plain kind's.
const TC::Conversation& informationOf(ActorType kind) {
    // A kind without a case of its own gets the rat's lines.
    switch (kind) {
    case ActorType::FoxyMama:
    case ActorType::IntroFoxyMama: return TC::foxyInformation;
    case ActorType::Slime:
    case ActorType::IntroSlime: return TC::slimeInformation;
    case ActorType::Brute:
    case ActorType::IntroBrute: return TC::bruteInformation;
    case ActorType::Trickster:
    case ActorType::IntroTrickster: return TC::tricksterInformation;
    case ActorType::Troggle:
    case ActorType::IntroTroggle: return TC::troggleInformation;
    case ActorType::CharlesTheSlime: return TC::charlesInformation;
    case ActorType::Lich:
    case ActorType::IntroLich: return TC::lichInformation;
    case ActorType::Bat:
    case ActorType::IntroBat: return TC::batInformation;
    case ActorType::BlackBat: return TC::blackBatInformation;
    case ActorType::Yeti: return TC::yetiInformation;
    case ActorType::CurseKid:
    case ActorType::IntroCurseKid: return TC::curseKidInformation;
    case ActorType::LordVargas:
    case ActorType::IntroLordVargas: return TC::vargasInformation;
    default: return TC::ratInformation;
    }
}

std::shared_ptr<Conversation> gameLines(const TC::Conversation& lines) {
    return std::make_shared<Conversation>(lines, C::GAME);
}

} // namespace

// ---- Construction ----

IntPoint Hud::slotOffset(int slot) {
    IntPoint at;
    switch (slot) {
    case MIDDLE: at = C::middleButtonOffset; break;
    case LEFT: at = C::leftButtonOffset; break;
    case RIGHT: at = C::rightButtonOffset; break;
    case LEFTEST: at = C::leftestButtonOffset; break;
    case RIGHTEST: at = C::rightestButtonOffset; break;
    case LEFTSCROLL: at = C::leftScrollOffset; break;
    default: at = C::rightScrollOffset; break;
    }
    // Only the height shifts with the device adjustment; the columns are the same everywhere.
    return IntPoint(at.ix(), at.iy() + Registry::iOSadjustment);
}

Hud::Hud(GameState& game) : game_(game), adjustment_(Registry::iOSadjustment) {
    const auto a = static_cast<float>(adjustment_);
    // Created here but not added as a child: makeSkipSceneVisible does that when a scene can be
    // skipped.
    skipButton = frameAt("skipscene_button", kSkipX, kSkipY + a);
    skipButton->visible = false;
    skipButton->onTouchBegan([this] { skipCutscene(); });

    // Children are drawn in the order they are added, so the portraits, bars and orb added next
    // lie between this back and hudFront, while the digits and buttons added later lie above both.
    hudBack = frameAt("hudmain_back", 0, kFrameTop + a);
    addChild(hudBack);
    for (int id = 0; id < C::totalPortraits; ++id) {
        auto portrait = std::make_shared<Portrait>(id, adjustment_);
        allPortraits[static_cast<std::size_t>(id)] = portrait;
        addChild(portrait);
    }
    scoreWinThresholdBack = std::make_shared<plat::Quad>(C::brashnessBarWidth, C::brashnessBarHeight, kGoalBarBackColor);
    scoreWinThreshold = std::make_shared<plat::Quad>(C::brashnessBarWidth, C::brashnessBarHeight, kGoalBarColor);
    for (auto* bar : {scoreWinThresholdBack.get(), scoreWinThreshold.get()}) {
        bar->x = C::brashnessBarX;
        bar->y = C::brashnessBarY + a;
    }
    // Only the fill depends on there being a goal; the quad behind it stays until
    // hideScorePercentageQuad.
    scoreWinThreshold->visible = game_.currentGameScoreGoal > 0;
    addChild(scoreWinThresholdBack);
    addChild(scoreWinThreshold);
    health = std::make_shared<HealthBall>();
    health->x = kOrbX;
    health->y = kOrbY + a;
    addChild(health);
    // The callback uses bonusPointNumber, which is made further down; the count is therefore set
    // again once both exist.
    segmentIndicator = std::make_shared<SegmentIndicator>(game_.score ? game_.score->currentSegments : 0,
                                                          [this] { updateBonusPointText(); });
    segmentIndicator->y = kSegmentBarY + a;
    addChild(segmentIndicator);
    hudFront = frameAt("hudmain_front", 0, kFrameTop + a);
    addChild(hudFront);
    bonusPointNumber = std::make_shared<BonusPointNumber>();
    bonusPointNumber->x = static_cast<float>(C::segmentIndicatorTextOffset.ix());
    bonusPointNumber->y = static_cast<float>(C::segmentIndicatorTextOffset.iy()) + a;
    addChild(bonusPointNumber);
    segmentIndicator->setSegments(segmentIndicator->displayedSegments);
    updateBonusPointText();
    if (!shouldUseSegmentsForThisLevel()) hideSegmentIndicator();

    middleButton = newButton(MIDDLE);
    leftButton = newButton(LEFT);
    rightButton = newButton(RIGHT);
    leftestButton = newButton(LEFTEST);
    rightestButton = newButton(RIGHTEST);
    leftScroll = newScrollButton(LEFTSCROLL);
    rightScroll = newScrollButton(RIGHTSCROLL);
    menuButton = std::make_shared<HudMenuButon>(adjustment_);
    addChild(menuButton);
    // Needs menuButton in place, because the score digits are inserted at the child index just
    // after it.
    initScoreText();
    textFeedText = KeltoTextField::create(static_cast<int>(kDialogueX), static_cast<int>(kDialogueY + a),
                                          kDialogueWidth, kDialogueHeight, 19, C::textFeedLogColor);
    addChild(textFeedText);
    tapToContinueText = frameAt("tapToContinue", kTapToContinueX, kTapToContinueY + a);
    tapToContinueText->visible = false;
    addChild(tapToContinueText);
    // Lies over the dialogue box; the game opens no text log from it.
    textLogButton = std::make_shared<plat::Image>(plat::Texture::empty(stage::kWidth, kTextLogHeight));
    textLogButton->y = a;
    addChild(textLogButton);

    numSkills = 0;
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) {
        auto* touch = dynamic_cast<plat::TouchEvent*>(&e);
        if (!touch) return;
        buttonTapHandler(*touch);
        // Scenes waiting for a tap hear every touch, whether or not the HUD is active.
        const bool began = touch->getTouch(this, plat::TouchPhase::Began) != nullptr;
        // The loop walks a copy, since a listener may add or remove listeners while it runs. The
        // lookup in the live map skips one removed meanwhile, and one added waits for the next
        // touch.
        const auto listeners = touchListeners_;
        for (const auto& [id, listener] : listeners)
            if (touchListeners_.count(id) && listener) listener(began);
    });
    // The remaining steps use the children made above: updateScore fills the score digits and
    // becomeActive tints the front frame.
    installServices();
    textFeed = TextFeed::create();
    updateScore();
    becomeActive();
}

Hud::~Hud() { uninstallServices(); }

namespace {
// Stopping the tweens of an object does not reach those of its children, so the whole tree is
// walked.
void stopTweensUnder(const plat::DisplayObject& object) {
    plat::Tweener::stop(&object);
    if (const auto* sprite = dynamic_cast<const plat::Sprite*>(&object))
        for (const auto& child : sprite->children()) stopTweensUnder(*child);
}
} // namespace

void Hud::dispose() {
    // A torn-down game leaves nothing of its HUD moving; the skip button lies off the HUD until shown.
    stopTweensUnder(*this);
    stopTweensUnder(*skipButton);
    // The pause timer of a skip checks this pointer, so clearing it also calls off a level change
    // that is still waiting.
    skipFade.reset();
    touchListeners_.clear();
    KeltoSprite::dispose();
}

void Hud::installServices() { AllServices::fill(this); }

void Hud::uninstallServices() { AllServices::empty(this); }

std::shared_ptr<HudButton> Hud::newButton(int slot) {
    auto button = std::make_shared<HudButton>();
    button->setOffset(slotOffset(slot));
    addChild(button);
    return button;
}

std::shared_ptr<HudScrollButton> Hud::newScrollButton(int slot) {
    auto button = std::make_shared<HudScrollButton>(slot == LEFTSCROLL ? "left" : "right");
    button->setOffset(slotOffset(slot));
    addChild(button);
    return button;
}

// ---- Touch routing ----

bool Hud::canClickThroughThisCutscene() {
    // In both modes a tap completes the dialogue line and does not reach the board.
    // advanceConversation uses the same test to decide whether to show the tap prompt.
    return Registry::inputMode == C::CUTSCENE || Registry::inputMode == C::ADVANCE_CUTSCENE;
}

void Hud::buttonTapHandler(const plat::TouchEvent& event) {
    // The checks below are ordered: a frozen hero takes the tap before any cutscene, and a
    // cutscene before the board. Each ends the handling, so one tap has one effect.
    if (!touchable || !active) return;
    const plat::Touch* touch = event.getTouch(this, plat::TouchPhase::Began);
    if (!touch) return;
    // The game may tear this HUD down in answer to the tap.
    const auto keep = shared_from_this();
    Player* hero = Registry::player;
    if (hero && hero->isFrozen()) {
        // Any tap will do here; its position is ignored and it costs the hero a turn.
        hero->loseTurnToThaw();
        makeTapToContinueTextInvisible();
        return;
    }
    if (canClickThroughThisCutscene()) {
        // The local copy keeps the conversation alive while it completes its line, even if that
        // puts another into the slot.
        if (const auto c = conversation) c->completeCurrentDialogue();
        return;
    }
    game_.mapTapHandler(static_cast<int>(std::lround(touch->globalX)), static_cast<int>(std::lround(touch->globalY)));
    makeTapToContinueTextInvisible();
    // Asked after the tap has taken effect, so the check sees the board as the move left it.
    game_.checkForOutOfMoves();
}

void Hud::openTextLogState(const plat::TouchEvent& event) {
    if (!event.getTouch(textLogButton.get(), plat::TouchPhase::Began)) return;
    auto log = std::make_shared<TextLogState>();
    Service<Screens>::get().switchState(log, false);
    log->init();
}

// ---- Activity ----

void Hud::becomeActive() {
    hudFront->color = 0xFFFFFF;
    active = true;
}

void Hud::becomeInactive() {
    // The darker tint shows that board taps are now ignored; touch listeners are still told.
    hudFront->color = C::hudColorDisabled;
    active = false;
    makeTapToContinueTextInvisible();
}

void Hud::makeTapToContinueTextVisible() { tapToContinueText->visible = true; }

void Hud::makeTapToContinueTextInvisible() { tapToContinueText->visible = false; }

// ---- Skip scene ----

void Hud::makeSkipSceneVisible() {
    // Adding it at this point also puts it above the HUD's other children.
    addChild(skipButton);
    skipButton->visible = true;
}

void Hud::hideSkipSceneButton() {
    // The button may never have been shown, so it is removed only when it is a child; calling this
    // twice does no harm.
    if (skipButton->parent() == this) removeChild(skipButton.get());
    skipButton->visible = false;
}

void Hud::skipCutscene() {
    // The fade doubles as the mark of a skip in progress: while it exists, another request is
    // ignored.
    if (skipFade) return;
    // The black cover takes every touch from its first frame on, so the skip runs once.
    skipFade = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0x000000);
    skipFade->setAlpha(0.0f);
    addChild(skipFade);
    std::weak_ptr<plat::DisplayObject> weak = weak_from_this();
    // Full opacity is 1.0, so with a target of 2.0 the screen is already black for the last part
    // of the fade. The weak pointer drops the callback if the HUD has gone by then.
    plat::Tweener::to(skipFade, kSkipFadeSeconds, {{plat::Prop::Alpha, 2.0}})->onComplete([this, weak] {
        if (weak.lock()) removeEverythingAndGoToNextLevel();
    });
}

void Hud::removeEverythingAndGoToNextLevel() {
    // Portraits, dialogue and skip button are cleared while the cover is black, so the player
    // doesn't see them vanish.
    slideAwayAllSpeakerIcons();
    endConversation();
    hideSkipSceneButton();
    if (Player* hero = Registry::player) hero->play("default");
    std::weak_ptr<plat::DisplayObject> weak = weak_from_this();
    plat::Tweener::timer(kSkipBlackSeconds)->onComplete([this, weak] {
        // A HUD disposed meanwhile has dropped its fade: the game the skip would change is gone.
        if (weak.lock() && skipFade) skipGoToNextLevel();
    });
}

void Hud::skipGoToNextLevel() {
    // Starting the next level may release this HUD, so it is held until the method returns.
    const auto keep = shared_from_this();
    if (skipFade) {
        skipFade->removeFromParent(true);
        skipFade.reset();
    }
    // Tweens left over from the skipped scene must not act on the level that follows.
    plat::Tweener::reset();
    showSegmentIndicator();
    // A skipped cinematic never reaches its own fade, which would show the digits it hid again.
    makeNumbersVisible();
    Registry::cutscene.reset();
    conversation.reset();
    // Active and untinted: the HUD takes board taps again and looks it.
    becomeActive();
    // Comes last: the leftovers of the old scene must be gone before the next level sets up its
    // own.
    goToNextLevel();
}

void Hud::goToNextLevel() { game_.nextLevel(); }

// ---- Messages ----

void Hud::playSystemMessage(const std::string& text) {
    // In the tutorial the message is dropped entirely and doesn't reach the log either. Elsewhere
    // it is always logged, but appears in the dialogue box only if no conversation is running.
    if (Registry::difficulty == C::TUTORIAL) return;
    logText(text);
    if (!conversation || conversation->isEnded()) {
        playConversation(std::make_shared<Conversation>(std::vector<Dialogue>{Dialogue(text, TC::NONE)}, C::GAME));
        textFeedText->setColor(C::textGenericColor);
    }
}

void Hud::clearTextFeed() {
    if (textFeed) textFeed->clear();
    setTextFeedText("");
}

// ---- Conversations ----

void Hud::playConversation(std::shared_ptr<Conversation> c, bool forced) {
    // Forcing ends the running conversation first. Without it, a new conversation that arrives
    // while another runs is dropped, not queued.
    if (forced) endConversation();
    if (!c || (conversation && !conversation->isEnded())) return;
    // Play starts in ordinary input mode, whereas setConversation applies the ending mode at once
    // and leaves the portrait and the first advance to its caller.
    Registry::inputMode = C::GAME;
    conversation = std::move(c);
    if (!conversation->lines().empty()) {
        // Only the first line's speaker is brought in here, before that line is advanced to.
        const int speaker = conversation->lines().front().getSpeakerID();
        if (speaker != TC::NONE) slideInSpeakerIcon(speaker);
    }
    advanceConversation();
}

void Hud::setConversation(std::shared_ptr<Conversation> c) {
    // The previous conversation is replaced without being ended. Passing null empties the slot and
    // leaves the input mode as it was.
    conversation = std::move(c);
    if (conversation) Registry::inputMode = conversation->endingMode();
}

void Hud::advanceConversation() {
    if (const auto c = conversation) c->advance();
    // Tested after the advance, which may have changed the input mode.
    if (canClickThroughThisCutscene()) makeTapToContinueTextVisible();
    else makeTapToContinueTextInvisible();
}

void Hud::endConversation() {
    // The ended conversation stays in the slot; the next one gets in because isEnded is checked,
    // not because the slot is empty.
    if (const auto c = conversation) c->endScene();
    makeTapToContinueTextInvisible();
}

void Hud::updateText() {
    // Comes before the notice, so that a conversation finishing in this call no longer holds the
    // notice back.
    if (const auto c = conversation) c->updateText();
    tellSaveNotice();
}

void Hud::tellSaveNotice() {
    // Only into ordinary play, on top and between conversations: a cutscene's input mode and lines stay.
    if (!SaveNotices::pending() || !active || Registry::difficulty == C::TUTORIAL || Registry::inputMode != C::GAME)
        return;
    if ((conversation && !conversation->isEnded()) || Registry::currentState.get() != &game_) return;
    // The notice is taken only once all conditions hold. Taken earlier, it would be lost in the
    // tutorial, or merely logged during a conversation, by playSystemMessage.
    playSystemMessage(SaveNotices::take().text);
}

uint32_t Hud::getRequiredColor() const { return conversation ? conversation->getRequiredColor() : 0; }

void Hud::removeTapHereMarker() {
    if (!Registry::tapHere) return;
    // The registry's pointer is emptied first, so nothing called during the removal still finds
    // the marker there.
    const auto marker = std::move(Registry::tapHere);
    marker->removeFromParent(true);
}

// ---- The dialogue box ----

uint32_t Hud::colorOf(int speaker) {
    switch (speaker) {
    case TC::KING: return C::textKingColor;
    case TC::CHAUNKO: return C::textChaunkoColor;
    case TC::QUILLSH: return C::textQuillshColor;
    case TC::ARGO: return C::textArgoColor;
    case TC::FOXY: return C::textFoxyColor;
    case TC::CURSEKID: return C::textCurseKidColor;
    case TC::BRUTE: return C::textBruteColor;
    case TC::VARGAS: return C::textVargasColor;
    case TC::GWENNY: return C::textGwennyColor;
    case TC::TRICKSTER: return C::textTricksterColor;
    case TC::JESTER: return C::textJesterColor;
    default: return C::textGenericColor;
    }
}

void Hud::setTextFeedText(const std::string& text) {
    // Setting the same text again is skipped, so callers may repeat the call freely.
    if (textFeedText->text() != text) textFeedText->setText(text);
}

void Hud::changeTextColor(int speaker) {
    if (textFeedText->textColor() != colorOf(speaker)) textFeedText->setColor(colorOf(speaker));
}

void Hud::slideInSpeakerIcon(int speaker) {
    // An id outside the portrait range returns before anything slides away, so the current speaker
    // stays in view.
    if (speaker < 0 || speaker >= C::totalPortraits) return;
    slideAwayAllSpeakerIcons();
    allPortraits[static_cast<std::size_t>(speaker)]->slideIn();
}

bool Hud::slideAwayAllSpeakerIcons() {
    bool any = false;
    // Goes through all portraits even after a hit, so none is left showing; the result tells
    // whether there was one to put away.
    for (const auto& p : allPortraits)
        if (p->isActive()) {
            p->becomeInactive();
            any = true;
        }
    return any;
}

bool Hud::hasActivePortrait() const {
    return std::any_of(allPortraits.begin(), allPortraits.end(), [](const auto& p) { return p->isActive(); });
}

void Hud::showTapHere(int atX, int atY) {
    auto marker = Picture::frame("ui_tap_here", static_cast<float>(atX), static_cast<float>(atY));
    addChild(marker);
    Registry::tapHere = marker;
}

void Hud::logText(const std::string& text) { game_.textLogRecord.push_back(text); }

void Hud::keltoSqueaks() { game_.keltoSqueaks(); }

// ---- Indicators ----

void Hud::playObjectiveText(const std::string& text, double delaySeconds) {
    objectiveText = std::make_shared<ObjectiveText>(text, delaySeconds, adjustment_);
    addChild(objectiveText);
    objectiveText->play();
}

int Hud::addTouchListener(std::function<void(bool began)> listener) {
    // Numbers rise and are not handed out again, so an old id cannot remove someone else's
    // listener.
    const int id = nextTouchListener_++;
    touchListeners_[id] = std::move(listener);
    return id;
}

void Hud::removeTouchListener(int id) { touchListeners_.erase(id); }

void Hud::playRandomWinConversation() {
    static const std::vector<const TC::Conversation*> lines{&TC::Argo100Percent1, &TC::Argo100Percent2,
                                                            &TC::Argo100Percent3, &TC::Argo100Percent4,
                                                            &TC::Argo100Percent5, &TC::Argo100Percent6};
    // Not forced, so the praise is dropped if someone is already speaking.
    if (const auto pick = Utils::randomElement(lines)) playConversation(gameLines(**pick));
}

void Hud::playMonsterInformation(ActorType kind) { playConversation(gameLines(informationOf(kind))); }

// ---- Spell and candy slots ----

HudButton* Hud::getButtonByIndex(int slot) const {
    // Candy slots have no entry and give null. The loops over kSpellSlots use the result
    // unchecked, so each slot below that number needs a case here.
    switch (slot) {
    case MIDDLE: return middleButton.get();
    case LEFT: return leftButton.get();
    case RIGHT: return rightButton.get();
    case LEFTEST: return leftestButton.get();
    case RIGHTEST: return rightestButton.get();
    default: return nullptr;
    }
}

HudScrollButton* Hud::getNextEmptyScrollButton() const {
    // The right slot is filled first. The left one is returned even when it is full too, so
    // callers ask noEmptyScrollButtons beforehand.
    return rightScroll->isFull() ? leftScroll.get() : rightScroll.get();
}

bool Hud::noEmptyScrollButtons() const { return leftScroll->isFull() && rightScroll->isFull(); }

void Hud::updateSkills() {
    for (int slot = 0; slot < kSpellSlots; ++slot) getButtonByIndex(slot)->update();
    leftScroll->update();
    rightScroll->update();
}

void Hud::addSkill(std::shared_ptr<Skill> skill) {
    // With no free button the spell is refused and numSkills stays unchanged, so the count covers
    // only spells that were placed.
    if (!skill || noEmptyButtons()) return;
    getNextEmptyButton()->addSkill(std::move(skill));
    ++numSkills;
}

void Hud::addScroll(std::shared_ptr<Skill> skill) {
    if (!skill || noEmptyScrollButtons()) return;
    getNextEmptyScrollButton()->addSkill(std::move(skill));
}

void Hud::removeScroll(const Skill* skill) {
    if (!skill) return;
    // Compares the object itself, not its type, so of two equal candies the right one is removed.
    if (rightScroll->getSkill().get() == skill) clearRightScroll();
    else if (leftScroll->getSkill().get() == skill) clearLeftScroll();
}

void Hud::clearRightScroll() {
    // The used button is hidden and a fresh empty one takes over its place. A pointer kept to the
    // old button no longer stands for the slot.
    rightScroll->visible = false;
    rightScroll = newScrollButton(RIGHTSCROLL);
}

void Hud::clearLeftScroll() {
    leftScroll->visible = false;
    leftScroll = newScrollButton(LEFTSCROLL);
}

void Hud::setLeftScroll(std::shared_ptr<Skill> skill) {
    // A full slot is emptied to make room, whereas addScroll turns a candy away when both slots
    // are taken.
    if (leftScroll->isFull()) clearLeftScroll();
    leftScroll->addSkill(std::move(skill));
}

void Hud::setRightScroll(std::shared_ptr<Skill> skill) {
    if (rightScroll->isFull()) clearRightScroll();
    rightScroll->addSkill(std::move(skill));
}

void Hud::clearAbilitiesAndScrolls() {
    // Only the spell buttons are emptied; the two candy slots keep what they hold.
    for (int slot = 0; slot < kSpellSlots; ++slot) getButtonByIndex(slot)->removeSkill();
    numSkills = 0;
}

void Hud::playHudFlashes(SkillType type) {
    for (int slot = 0; slot < kSpellSlots; ++slot) {
        HudButton* button = getButtonByIndex(slot);
        // Each matching button flashes, and none does if the spell has not been added yet.
        if (button->getSkill() && button->getSkill()->skillType == type) button->flash();
    }
}

bool Hud::stopCasting() {
    Player* hero = Registry::player;
    if (!hero || !hero->currentSkill) return false;
    // Cancelling may clear the hero's own pointer, so this copy keeps the spell alive through the
    // call.
    const auto armed = hero->currentSkill;
    // A spell that refuses to be cancelled leaves everything as it was: no message, no button
    // update, and false for the caller.
    if (!armed->cancelCast()) return false;
    playSystemMessage("Spell Canceled.");
    updateSkills();
    return true;
}

// ---- Barrier, score and segments ----

void Hud::updateHp() {
    // The new orb picture goes on first; in the other order it would cover the flash.
    health->play();
    health->playFlashHealth();
}

void Hud::makeNumbersVisible() { scoreText->visible = true; }

void Hud::makeNumbersInvisible() { scoreText->visible = false; }

void Hud::initScoreText() {
    // A rebuild keeps digits hidden by a cutscene hidden; on the first call they start out
    // visible.
    const bool shown = !scoreText || scoreText->visible;
    if (scoreText) removeChild(scoreText.get(), true);
    scoreText = std::make_shared<plat::Sprite>();
    scoreText->x = 280;
    scoreText->y = kScoreY + static_cast<float>(adjustment_);
    scoreText->visible = shown;
    // The digits must not catch taps meant for what lies beneath them.
    scoreText->touchable = false;
    // Where the digits stood: just below the menu area, above the dialogue box.
    addChildAt(scoreText, getChildIndex(menuButton.get()) + 1);
}

void Hud::updateScore() {
    Score* score = game_.score.get();
    if (!score) return;
    const int goal = game_.currentGameScoreGoal;
    if (goal > 0) {
        // With a goal the display counts down: goal 50 and 12 points show 38, and 60 points show
        // 0, not -10.
        updateScoreText(std::max(0, goal - score->totalPoints));
        score->updateScoreThresholdQuad(*scoreWinThreshold, goal);
    } else {
        updateScoreText(score->totalPoints);
    }
}

void Hud::updateScoreText(int n) {
    scoreText->removeChildren(true);
    // Negative numbers are raised to 0, since a minus sign would ask for a digit frame that is not
    // a digit.
    const std::string digits = std::to_string(std::max(0, n));
    // The start moves left as the number grows, 6 pixels for each digit up to three; four or more
    // digits start at 262.
    switch (digits.size()) {
    case 1: scoreText->x = 286; break;
    case 2: scoreText->x = 280; break;
    case 3: scoreText->x = 274; break;
    default: scoreText->x = 262; break;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string frame = std::string("scorenumber") + digits[i];
        auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, frame, 1);
        // The name is what shownScore reads the digit back from, so it must end in that digit.
        clip->name = frame;
        clip->x = static_cast<float>(i * C::scoreTextTracking);
        scoreText->addChild(clip);
    }
}

int Hud::shownScore() const {
    if (!scoreText || scoreText->numChildren() == 0) return -1;
    int n = 0;
    // Rebuilds the number from left to right: scorenumber3 and scorenumber8 give 3, then 3 * 10 +
    // 8 = 38.
    for (const auto& digit : scoreText->children()) n = n * 10 + (digit->name.back() - '0');
    return n;
}

void Hud::hideScorePercentageQuad() {
    scoreWinThresholdBack->visible = false;
    scoreWinThreshold->visible = false;
}

void Hud::updateSegmentIndicator(int segments) { segmentIndicator->newSegmentsTarget(segments); }

// The value comes from the bar and not from the score, so the digit matches the count on display.
void Hud::updateBonusPointText() { bonusPointNumber->setVisibleNumber(segmentIndicator->getFakeBonusPoints()); }

void Hud::kickStartSegmentIndicator() { segmentIndicator->kickStart(); }

void Hud::showSegmentIndicator() {
    segmentIndicator->visible = true;
    bonusPointNumber->visible = true;
}

void Hud::hideSegmentIndicator() {
    segmentIndicator->visible = false;
    bonusPointNumber->visible = false;
}

bool Hud::shouldUseSegmentsForThisLevel() const {
    // Tutorial boards have no segments and boards outside the story always do. In the story they
    // run from the first play level, index 5, to the boss fight, 13; the ending at 14 has none. A
    // missing generator counts as index 0, which also gives false.
    if (Registry::difficulty == C::TUTORIAL) return false;
    if (Registry::difficulty != C::STORY) return true;
    const Generator* generator = game_.generator.get();
    const int index = generator ? generator->currentLevelIndex : 0;
    return index >= 5 && index <= 13;
}

} // namespace kelto
