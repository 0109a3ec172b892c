#pragma once
// The running game's services for tests: every call is logged as one line of
// text (its name and arguments), and every answer is a field the test sets.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plat/Display.h"
#include "progress/ProgressHooks.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/DialogueBox.h"
#include "services/GameResults.h"
#include "services/GameLines.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudScenes.h"
#include "services/HudSpells.h"
#include "services/MoveTiming.h"
#include "services/HudNumbers.h"
#include "services/RunningGame.h"
#include "services/ScoreKeeping.h"
#include "services/Screens.h"
#include "services/HudSegments.h"
#include "services/SpellGrants.h"
#include "services/TorchList.h"
#include "services/TurnEngine.h"
#include "services/UpkeepList.h"

namespace kelto::test {

/// Implements every service interface, fills every slot while it lives, and logs each call. The
/// conversation calls also keep the current conversation and the input mode as the HUD would.
class ServiceRecorder final : public RunningGame, public TorchList, public UpkeepList, public HudMessages,
                              public HudActivity, public HudSegments, public Conversations,
                              public ScoreKeeping, public BoardCamera, public Screens, public ProgressHooks,
                              public HudBarrier, public MoveTiming, public HudSpells, public TurnEngine,
                              public GameResults, public GameLines, public HudNumbers,
                              public SpellGrants, public DialogueBox, public HudScenes {
public:
    ServiceRecorder();
    ~ServiceRecorder() override;
    ServiceRecorder(const ServiceRecorder&) = delete;
    ServiceRecorder& operator=(const ServiceRecorder&) = delete;

    /// Fills every slot again (after Registry::resetAll emptied them).
    void install();

    /// The calls so far, oldest first, e.g. "addUpkeepable Floe" or "playSystemMessage \"Unfrozen\"".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    /// How many logged calls start with this name.
    int count(const std::string& name) const;

    // Answers.
    std::shared_ptr<Level> level;
    Generator* generatorAnswer = nullptr;
    Hud* hudAnswer = nullptr;
    Score* scoreAnswer = nullptr;
    bool mayCapture = true;
    bool active = false;
    int bonusPoints = 1;
    int levelKills = 0;
    int segments = 0;
    bool won = false;
    bool touchable = true;
    bool animation = true;
    bool stopCastingAnswer = true;
    std::shared_ptr<Conversation> conversation;
    std::optional<StoryHeroState> hero;
    std::shared_ptr<Score> savedScore;

    // What the calls handed over, for tests that look at the objects themselves.
    std::vector<std::shared_ptr<Upkeepable>> upkeepables;
    std::vector<std::shared_ptr<Actor>> torches;
    std::vector<std::shared_ptr<State>> screens;
    /// Stands in for the root: what addToRoot lays is added to it.
    std::shared_ptr<plat::Sprite> root;
    std::vector<std::shared_ptr<Skill>> skillsAdded;

    // RunningGame
    std::shared_ptr<Level> currentLevel() const override;
    void setCurrentLevel(std::shared_ptr<Level> newLevel) override;
    Generator* currentGenerator() const override;
    Hud* currentHud() const override;
    Score* currentScore() const override;
    bool mayCaptureProgress() const override;
    // TorchList
    void addTorch(const std::shared_ptr<Actor>& actor) override;
    void giveUpTorch(const std::shared_ptr<Actor>& actor) override;
    // UpkeepList
    void addUpkeepable(std::shared_ptr<Upkeepable> object) override;
    void removeUpkeepable(const Upkeepable* object) override;
    std::vector<std::shared_ptr<Upkeepable>> copyOfUpkeepables() const override;
    void restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>> objects) override;
    // HudBarrier
    void updateHp() override;
    // MoveTiming
    bool animationMode() const override;
    // HudMessages
    void playSystemMessage(const std::string& text) override;
    void clearTextFeed() override;
    // HudActivity
    void becomeActive() override;
    void becomeInactive() override;
    bool isActive() const override;
    void setTouchable(bool on) override;
    void makeTapToContinueTextVisible() override;
    void makeTapToContinueTextInvisible() override;
    void makeSkipSceneVisible() override;
    // HudSegments
    void kickStartSegmentIndicator() override;
    void showSegmentIndicator() override;
    void hideSegmentIndicator() override;
    // Conversations
    void playConversation(std::shared_ptr<Conversation> c, bool forced = false) override;
    void setConversation(std::shared_ptr<Conversation> c) override;
    std::shared_ptr<Conversation> currentConversation() const override;
    void setCurrentConversation(std::shared_ptr<Conversation> c) override;
    void advanceConversation() override;
    void endConversation() override;
    // ScoreKeeping
    void addKill() override;
    int getBonusPoints() const override;
    void levelEndSegmentIncrease() override;
    int takeKillsThisLevel() override;
    int currentSegments() const override;
    // BoardCamera
    void sortActorsInDisplayList() override;
    void centerCamera() override;
    void playGenericScreenFlash() override;
    // Screens
    void newGame() override;
    void switchState(std::shared_ptr<State> screen, bool removeOldFirst) override;
    void returnToGameState() override;
    void addToRoot(std::shared_ptr<plat::DisplayObject> object) override;
    void showNote(int noteIndex) override;
    void handleDeviceKey(plat::KeyEvent& event) override;
    // ProgressHooks
    std::optional<StoryHeroState> storyHero() const override;
    std::shared_ptr<Score> gameScore() const override;
    void disarmHeroSpell() override;
    void giveHeroStoryState(const KeltoProgressObject& record) override;
    void setGameScore(std::shared_ptr<Score> score) override;
    // HudSpells
    void updateSkills() override;
    void addSkill(std::shared_ptr<Skill> skill) override;
    void addScroll(std::shared_ptr<Skill> skill) override;
    void removeScroll(const Skill* skill) override;
    void clearAbilitiesAndScrolls() override;
    void playHudFlashes(SkillType type) override;
    /// Logged; answers stopCastingAnswer.
    bool stopCasting() override;
    // TurnEngine
    void addMonstersToTurnList() override;
    void nextLevel() override;
    // GameResults
    void checkForWin() override;
    bool wonThisGame() const override;
    /// Logged, and `won` becomes true.
    void markWon() override;
    void goToLossState() override;
    void addLoss() override;
    void gradePlacement() override;
    void saveMetaGame() override;
    void showLevelEnd() override;
    // HudScenes
    void playObjectiveText(const std::string& text, double delaySeconds) override;
    int addTouchListener(std::function<void(bool began)> listener) override;
    void removeTouchListener(int id) override;
    /// A touch on the HUD as the player makes it: every touch listener hears it (logged "touch began"
    /// or "touch moved").
    void touch(bool began = true);
    /// How many touch listeners are listening.
    std::size_t touchListeners() const { return touchListeners_.size(); }
    /// Runs in addMonstersToTurnList after it is logged, when set (a harness turn engine fills the list).
    std::function<void()> onAddMonstersToTurnList;
    /// Runs in addKill after it is logged, when set (a test's score raising the next kill's bonus).
    std::function<void()> onAddKill;
    /// Runs in nextLevel after it is logged, when set.
    std::function<void()> onNextLevel;
    // GameLines
    void playRandomIntroDialogue() override;
    // HudNumbers
    void makeNumbersVisible() override;
    void updateSegmentIndicator(int segments) override;
    void makeNumbersInvisible() override;
    void initScoreText() override;
    void updateScore() override;
    // SpellGrants
    void giveRandomSkill() override;
    void giveRandomUltimate() override;
    void giveSpecificSkill(SkillType kind) override;
    void giveStoryModeStartingSkills() override;
    // DialogueBox: logged; the text log is kept in textLog.
    void setTextFeedText(const std::string& text) override;
    void changeTextColor(int speaker) override;
    void slideInSpeakerIcon(int speaker) override;
    bool slideAwayAllSpeakerIcons() override;
    bool hasActivePortrait() const override;
    void showTapHere(int x, int y) override;
    void logText(const std::string& text) override;
    void keltoSqueaks() override;
    std::vector<std::string> textLog;
    /// The speaker whose portrait is in; -1 for none.
    int activePortrait = -1;

private:
    void log(std::string line) const { calls_.push_back(std::move(line)); }
    mutable std::vector<std::string> calls_;
    std::vector<std::pair<int, std::function<void(bool)>>> touchListeners_;
    int nextTouchListener_ = 1;
};

} // namespace kelto::test
