/*
 * Supplies the fallback that Service<I>::get() hands out while a slot is empty: one shared,
 * stateless object whose calls do nothing and answer null, false, zero or an empty list. The
 * noGame() functions defined here all return that same object, seen through the interface asked
 * for. Nothing here puts it into a slot, so isSet() stays false while it answers. Callers can use
 * the service without a null check, but must still expect null from getters such as
 * currentLevel().
 */
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/DialogueBox.h"
#include "services/GameResults.h"
#include "services/GameLines.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/MoveTiming.h"
#include "services/HudMessages.h"
#include "services/HudScenes.h"
#include "services/HudSpells.h"
#include "services/HudNumbers.h"
#include "services/RunningGame.h"
#include "services/ScoreKeeping.h"
#include "services/Screens.h"
#include "services/HudSegments.h"
#include "services/SpellGrants.h"
#include "services/Service.h"
#include "services/TorchList.h"
#include "services/TurnEngine.h"
#include "services/UpkeepList.h"

namespace kelto {

namespace {

// Each pure virtual of the bases needs an override, or the static object in noGameAtAll() would
// not compile; a method added to one of these interfaces therefore needs an empty answer here too.
// Objects passed in by shared_ptr are not kept.
struct NoGame final : RunningGame, TorchList, UpkeepList, HudMessages, HudActivity, HudSegments,
                      Conversations, ScoreKeeping, BoardCamera, Screens, HudSpells, TurnEngine,
                      GameResults, GameLines, HudNumbers, SpellGrants, DialogueBox, HudScenes {
    std::shared_ptr<Level> currentLevel() const override { return nullptr; }
    // The level is dropped, so currentLevel() still answers null right after this call.
    void setCurrentLevel(std::shared_ptr<Level>) override {}
    Generator* currentGenerator() const override { return nullptr; }
    Hud* currentHud() const override { return nullptr; }
    Score* currentScore() const override { return nullptr; }
    bool mayCaptureProgress() const override { return false; }

    void addTorch(const std::shared_ptr<Actor>&) override {}
    void giveUpTorch(const std::shared_ptr<Actor>&) override {}

    void addUpkeepable(std::shared_ptr<Upkeepable>) override {}
    void removeUpkeepable(const Upkeepable*) override {}
    // With restoreUpkeepables() ignoring its argument, a copy taken and put back runs through
    // without effect.
    std::vector<std::shared_ptr<Upkeepable>> copyOfUpkeepables() const override { return {}; }
    void restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>>) override {}

    void playSystemMessage(const std::string&) override {}
    void clearTextFeed() override {}

    void becomeActive() override {}
    void becomeInactive() override {}
    bool isActive() const override { return false; }
    void setTouchable(bool) override {}
    void makeTapToContinueTextVisible() override {}
    void makeTapToContinueTextInvisible() override {}
    void makeSkipSceneVisible() override {}

    void kickStartSegmentIndicator() override {}
    void showSegmentIndicator() override {}
    void hideSegmentIndicator() override {}
    // Overrides the HudNumbers method; HudSegments declares only the three above.
    void updateSegmentIndicator(int) override {}

    void playConversation(std::shared_ptr<Conversation>, bool) override {}
    void setConversation(std::shared_ptr<Conversation>) override {}
    std::shared_ptr<Conversation> currentConversation() const override { return nullptr; }
    void setCurrentConversation(std::shared_ptr<Conversation>) override {}
    void advanceConversation() override {}
    void endConversation() override {}

    void addKill() override {}
    // Zero lies outside the 1 to 4 of a running game, so a kill is worth nothing.
    int getBonusPoints() const override { return 0; }
    void levelEndSegmentIncrease() override {}
    int takeKillsThisLevel() override { return 0; }
    int currentSegments() const override { return 0; }

    void sortActorsInDisplayList() override {}
    void centerCamera() override {}
    void playGenericScreenFlash() override {}

    void newGame() override {}
    void switchState(std::shared_ptr<State>, bool) override {}
    void returnToGameState() override {}
    void addToRoot(std::shared_ptr<plat::DisplayObject>) override {}
    void showNote(int) override {}
    // The event is left as it came: neither its default action nor its propagation is stopped.
    void handleDeviceKey(plat::KeyEvent&) override {}

    void updateSkills() override {}
    void addSkill(std::shared_ptr<Skill>) override {}
    void addScroll(std::shared_ptr<Skill>) override {}
    void removeScroll(const Skill*) override {}
    void clearAbilitiesAndScrolls() override {}
    void playHudFlashes(SkillType) override {}
    bool stopCasting() override { return false; }

    void addMonstersToTurnList() override {}
    void nextLevel() override {}

    void checkForWin() override {}
    bool wonThisGame() const override { return false; }
    void markWon() override {}
    void goToLossState() override {}
    void addLoss() override {}
    void gradePlacement() override {}
    void saveMetaGame() override {}
    void showLevelEnd() override {}
    void playRandomIntroDialogue() override {}

    void makeNumbersVisible() override {}
    void makeNumbersInvisible() override {}
    void initScoreText() override {}
    void updateScore() override {}

    void giveRandomSkill() override {}
    void giveRandomUltimate() override {}
    void giveSpecificSkill(SkillType) override {}
    void giveStoryModeStartingSkills() override {}

    void setTextFeedText(const std::string&) override {}
    void changeTextColor(int) override {}
    void slideInSpeakerIcon(int) override {}
    bool slideAwayAllSpeakerIcons() override { return false; }
    bool hasActivePortrait() const override { return false; }
    void showTapHere(int, int) override {}
    void logText(const std::string&) override {}
    void keltoSqueaks() override {}
    void playObjectiveText(const std::string&, double) override {}
    // The listener is discarded and never called; 0 is the id for "not listening", and
    // removeTouchListener() ignores it.
    int addTouchListener(std::function<void(bool)>) override { return 0; }
    void removeTouchListener(int) override {}
};

// The object is built on the first call, not at program start, so a noGame() call made while other
// static objects are being set up still finds it complete.
NoGame& noGameAtAll() {
    static NoGame none;
    return none;
}

} // namespace

// These definitions stand beside NoGame because its unnamed namespace hides it from other source
// files. Each return converts to the matching base class, so one object serves them all.
RunningGame& RunningGame::noGame() { return noGameAtAll(); }
TorchList& TorchList::noGame() { return noGameAtAll(); }
UpkeepList& UpkeepList::noGame() { return noGameAtAll(); }
HudMessages& HudMessages::noGame() { return noGameAtAll(); }
HudActivity& HudActivity::noGame() { return noGameAtAll(); }
HudSegments& HudSegments::noGame() { return noGameAtAll(); }
Conversations& Conversations::noGame() { return noGameAtAll(); }
ScoreKeeping& ScoreKeeping::noGame() { return noGameAtAll(); }
BoardCamera& BoardCamera::noGame() { return noGameAtAll(); }
Screens& Screens::noGame() { return noGameAtAll(); }
HudSpells& HudSpells::noGame() { return noGameAtAll(); }
TurnEngine& TurnEngine::noGame() { return noGameAtAll(); }
GameResults& GameResults::noGame() { return noGameAtAll(); }
GameLines& GameLines::noGame() { return noGameAtAll(); }
HudNumbers& HudNumbers::noGame() { return noGameAtAll(); }
SpellGrants& SpellGrants::noGame() { return noGameAtAll(); }
DialogueBox& DialogueBox::noGame() { return noGameAtAll(); }
HudScenes& HudScenes::noGame() { return noGameAtAll(); }

// Sets the slots to null whoever holds them, unlike ServiceList::empty(), which spares a slot that
// another implementation has filled. The slots own nothing, so no implementation is destroyed.
void clearServices() { AllServices::clear(); }

} // namespace kelto
