#pragma once
// The game screen's heads-up display and its only touch surface: the frames,
// the barrier orb, the score digits and goal bar, the segment bar and its
// digit, five spell buttons and two candy buttons, the menu area, the dialogue
// box with the speakers' portraits, the tap-to-continue picture, objective
// banners and the skip-scene button. Every touch on the game screen lands here
// and is routed by the input mode: a frozen hero's lost turn, a tap through
// dialogue, or a board tap for the game to decode. The HUD keeps the text feed
// and the current conversation, and answers the rules' HUD services while its
// game runs.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/DisplayConstants.h"
#include "core/IntPoint.h"
#include "core/KeltoSprite.h"
#include "services/Conversations.h"
#include "services/DialogueBox.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudNumbers.h"
#include "services/HudScenes.h"
#include "services/HudSegments.h"
#include "services/HudSpells.h"

namespace plat { class Image; class Quad; struct TouchEvent; }

namespace kelto {

class BonusPointNumber;
class GameState;
class HealthBall;
class HudButton;
class HudMenuButon;
class HudScrollButton;
class KeltoTextField;
class ObjectiveText;
class Portrait;
class SegmentIndicator;
class Skill;
class TextFeed;

/// The HUD of one game: its pieces, touch routing, the text feed, the current conversation and the slots.
class Hud : public KeltoSprite, public HudMessages, public HudActivity, public Conversations, public HudSpells,
            public HudBarrier, public HudNumbers, public HudSegments, public DialogueBox, public HudScenes {
public:
    // Slot codes of the spell and candy buttons.
    static constexpr int MIDDLE = 0;
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int LEFTEST = 3;
    static constexpr int RIGHTEST = 4;
    static constexpr int LEFTSCROLL = 5;
    static constexpr int RIGHTSCROLL = 6;
    static constexpr int kSpellSlots = 5;

    static constexpr float kScoreY = 99;
    static constexpr float kDialogueX = 10, kDialogueY = 1, kDialogueWidth = 225, kDialogueHeight = 70;
    static constexpr float kTapToContinueX = 10, kTapToContinueY = 62;
    static constexpr float kSkipX = 270, kSkipY = 87;
    static constexpr float kOrbX = 139, kOrbY = 60;
    static constexpr float kSegmentBarY = 85;
    static constexpr uint32_t kGoalBarBackColor = 0x333333;
    static constexpr uint32_t kGoalBarColor = 0x4D1AEB;
    static constexpr double kSkipFadeSeconds = 1.0;
    static constexpr double kSkipBlackSeconds = 1.0;

    /// Builds the pieces over the game's board, active, its text feed on the upkeep list; the game's score
    /// and level builder must exist. It fills the HUD services.
    explicit Hud(GameState& game);
    ~Hud() override;
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    /// Stops every tween of the HUD's pieces (portrait slides, flashes, banners), then disposes them.
    void dispose() override;

    /// Fills the HUD service slots with this HUD (a HUD does so when it is made).
    void installServices();
    /// Empties the slots this HUD fills: a torn-down game's late callbacks reach no HUD.
    void uninstallServices();

    // ---- Touch routing ----
    /// One touch on the game screen, after the handler of the button it hit, routed by the input mode.
    void buttonTapHandler(const plat::TouchEvent& event);
    /// True in the two input modes in which a tap goes through the dialogue.
    static bool canClickThroughThisCutscene();
    /// A began touch over the text-log strip opens the text log over the game. No listener of the strip
    /// calls it, so in play the strip lies over the dialogue box without effect.
    void openTextLogState(const plat::TouchEvent& event);

    // ---- HudActivity ----
    /// The front frame untinted; board taps and spell buttons act.
    void becomeActive() override;
    /// The front frame tinted; board taps and spell buttons do nothing; tap-to-continue hidden.
    void becomeInactive() override;
    bool isActive() const override { return active; }
    /// Off: no touch reaches the HUD or any of its pieces.
    void setTouchable(bool on) override { touchable = on; }
    void makeTapToContinueTextVisible() override;
    void makeTapToContinueTextInvisible() override;
    /// Puts the skip-scene button on top of the HUD and shows it.
    void makeSkipSceneVisible() override;
    /// Takes the skip-scene button off the HUD and hides it.
    void hideSkipSceneButton();

    // ---- The skip path ----
    /// A touch on the skip button: the screen fades to black, and the next level follows.
    void skipCutscene();
    /// The fade is black: portraits away, the conversation ended, the button gone, the hero's own look.
    void removeEverythingAndGoToNextLevel();
    /// A second later: the tweens reset, the segments shown, no cutscene and no conversation, the HUD
    /// active again, and the game's next level.
    void skipGoToNextLevel();
    void goToNextLevel();

    // ---- HudMessages ----
    /// Logged (not in the tutorial), and shown as a one-line conversation when none plays.
    void playSystemMessage(const std::string& text) override;
    void clearTextFeed() override;

    // ---- Conversations ----
    /// Plays the conversation when none plays or the current one has ended (forced: ends the current one
    /// first): input mode GAME, the first speaker's portrait, the first line started.
    void playConversation(std::shared_ptr<Conversation> conversation, bool forced = false) override;
    /// Makes it current with its ending mode in force at once; no line starts.
    void setConversation(std::shared_ptr<Conversation> conversation) override;
    std::shared_ptr<Conversation> currentConversation() const override { return conversation; }
    void setCurrentConversation(std::shared_ptr<Conversation> c) override { conversation = std::move(c); }
    /// The current conversation's next line; the tap-to-continue picture shows in a click-through mode.
    void advanceConversation() override;
    void endConversation() override;
    /// The colour a required-direction tap must hit: the current conversation's, else 0.
    uint32_t getRequiredColor() const;
    /// Takes the tap-here marker off the HUD and forgets it.
    void removeTapHereMarker();
    /// One frame of dialogue typing; then a waiting notice about the saves (SaveNotices) is told as a
    /// system message, once the HUD is active and on top in the game's input mode with no line playing.
    void updateText();
    void tellSaveNotice();

    // ---- DialogueBox ----
    void setTextFeedText(const std::string& text) override;
    void changeTextColor(int speaker) override;
    void slideInSpeakerIcon(int speaker) override;
    bool slideAwayAllSpeakerIcons() override;
    bool hasActivePortrait() const override;
    void showTapHere(int x, int y) override;
    void logText(const std::string& text) override;
    void keltoSqueaks() override;
    /// The dialogue box's colour for a speaker code.
    static uint32_t colorOf(int speaker);

    // ---- HudScenes and the indicators ----
    /// A new objective banner on top of the HUD, after delaySeconds.
    void playObjectiveText(const std::string& text, double delaySeconds) override;
    int addTouchListener(std::function<void(bool began)> listener) override;
    void removeTouchListener(int id) override;
    /// One of the villain's six win lines, as a GAME conversation.
    void playRandomWinConversation();
    /// The information lines of the monster's kind, as a GAME conversation.
    void playMonsterInformation(ActorType kind);

    // ---- HudSpells ----
    /// Refreshes the five spell buttons in slot order, then the left and the right candy button.
    void updateSkills() override;
    /// Puts the spell on the button of slot numSkills; nothing when all five hold one.
    void addSkill(std::shared_ptr<Skill> skill) override;
    /// Puts the candy on the right button when it is empty, else on the left; nothing when both are full.
    void addScroll(std::shared_ptr<Skill> skill) override;
    /// The button holding that candy (the right one looked at first) is hidden and a new empty one
    /// takes its slot; nothing when neither holds it.
    void removeScroll(const Skill* skill) override;
    void clearLeftScroll();
    void clearRightScroll();
    /// Takes the spell off the five spell buttons; the candy buttons stay.
    void clearAbilitiesAndScrolls() override;
    /// Every spell button whose spell is of the kind flashes.
    void playHudFlashes(SkillType type) override;
    bool stopCasting() override;
    /// A resumed hero's candy goes back on the button of its own side.
    void setLeftScroll(std::shared_ptr<Skill> skill);
    void setRightScroll(std::shared_ptr<Skill> skill);
    /// The spell button of slot 0 to 4; none for other codes.
    HudButton* getButtonByIndex(int slot) const;
    HudButton* getNextEmptyButton() const { return getButtonByIndex(numSkills); }
    /// The right candy button unless it holds a candy, then the left one.
    HudScrollButton* getNextEmptyScrollButton() const;
    bool noEmptyButtons() const { return numSkills >= kSpellSlots; }
    bool noEmptyScrollButtons() const;

    // ---- HudBarrier, HudNumbers, HudSegments ----
    /// The orb shows the hero's barrier (or his form's turns) and flashes below full barrier.
    void updateHp() override;
    void makeNumbersVisible() override;
    void makeNumbersInvisible() override;
    /// A new empty row of score digits.
    void initScoreText() override;
    /// The points still needed when the game has a goal (the goal bar resized), else the points.
    void updateScore() override;
    /// Replaces the digits by those of n, the row placed by its length.
    void updateScoreText(int n);
    void hideScorePercentageQuad();
    void updateSegmentIndicator(int segments) override;
    /// The bonus digit shows the band of the count the segment bar shows.
    void updateBonusPointText();
    void kickStartSegmentIndicator() override;
    void showSegmentIndicator() override;
    void hideSegmentIndicator() override;
    /// Segments count in every game but the tutorial, and in the story only on its levels 5 to 13.
    bool shouldUseSegmentsForThisLevel() const;
    /// The number the score digits show, read back from them; -1 when none show.
    int shownScore() const;

    bool active = false;
    std::shared_ptr<TextFeed> textFeed;

    std::shared_ptr<plat::Image> hudBack;
    std::shared_ptr<plat::Image> hudFront;
    std::array<std::shared_ptr<Portrait>, DisplayConstants::totalPortraits> allPortraits;
    std::shared_ptr<plat::Quad> scoreWinThresholdBack;
    std::shared_ptr<plat::Quad> scoreWinThreshold;
    std::shared_ptr<HealthBall> health;
    std::shared_ptr<SegmentIndicator> segmentIndicator;
    std::shared_ptr<BonusPointNumber> bonusPointNumber;
    std::shared_ptr<HudButton> middleButton, leftButton, rightButton, leftestButton, rightestButton;
    int numSkills = 0;
    std::shared_ptr<HudScrollButton> leftScroll;
    std::shared_ptr<HudScrollButton> rightScroll;
    std::shared_ptr<HudMenuButon> menuButton;
    std::shared_ptr<plat::Sprite> scoreText;
    std::shared_ptr<KeltoTextField> textFeedText;
    std::shared_ptr<plat::Image> tapToContinueText;
    std::shared_ptr<plat::Image> textLogButton;
    std::shared_ptr<plat::Image> skipButton;
    std::shared_ptr<ObjectiveText> objectiveText;
    /// The black rectangle of a skip under way; none otherwise.
    std::shared_ptr<plat::Quad> skipFade;

private:
    /// A new candy button for slot LEFTSCROLL or RIGHTSCROLL, placed and added on top.
    std::shared_ptr<HudScrollButton> newScrollButton(int slot);
    /// A new spell button for slot 0 to 4, placed and added.
    std::shared_ptr<HudButton> newButton(int slot);
    /// The slot's offset with the tall-screen adjustment.
    static IntPoint slotOffset(int slot);
    int adjustment() const { return adjustment_; }

    GameState& game_;
    int adjustment_;
    std::shared_ptr<Conversation> conversation;
    std::map<int, std::function<void(bool)>> touchListeners_;
    int nextTouchListener_ = 1;
};

} // namespace kelto
