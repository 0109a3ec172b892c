#pragma once
// The game screen's heads-up layer and its only touch surface. Every touch on
// the game screen lands here and is routed by the input mode: a frozen hero's
// lost turn, a tap through dialogue, or a board tap for the game to decode.
// The HUD keeps the text feed, the current conversation with the dialogue box
// it plays on, the spell and candy slots and what the score, segment and
// barrier displays show, and it answers the rules' HUD services while its game
// runs.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/KeltoSprite.h"
#include "services/Conversations.h"
#include "services/DialogueBox.h"
#include "services/HudActivity.h"
#include "services/HudBarrier.h"
#include "services/HudMessages.h"
#include "services/HudNumbers.h"
#include "services/HudSegments.h"
#include "services/HudSpells.h"

namespace plat { class Quad; struct TouchEvent; }

namespace kelto {

class GameState;
class Skill;
class TextFeed;

/// The HUD of one game: touch routing, the text feed, the current conversation and the slots it shows.
class Hud : public KeltoSprite, public HudMessages, public HudActivity, public Conversations, public HudSpells,
            public HudBarrier, public HudNumbers, public HudSegments, public DialogueBox {
public:
    static constexpr int kSpellSlots = 5;

    /// A HUD over the game's board, active, its text feed on the upkeep list; it fills the HUD services.
    explicit Hud(GameState& game);
    ~Hud() override;
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    /// Fills the HUD service slots with this HUD (a HUD does so when it is made).
    void installServices();
    /// Empties the slots this HUD fills: a torn-down game's late callbacks reach no HUD.
    void uninstallServices();

    // ---- Touch routing ----
    /// One touch on the game screen, routed by the input mode.
    void buttonTapHandler(const plat::TouchEvent& event);
    /// True in the two input modes in which a tap goes through the dialogue.
    static bool canClickThroughThisCutscene();

    // ---- HudActivity ----
    void becomeActive() override;
    void becomeInactive() override;
    bool isActive() const override { return active; }
    void setTouchable(bool on) override { touchable = on; }
    void makeTapToContinueTextVisible() override { tapToContinueVisible = true; }
    void makeTapToContinueTextInvisible() override { tapToContinueVisible = false; }
    void makeSkipSceneVisible() override { skipSceneShown = true; }

    // ---- HudMessages ----
    /// Logged (not in the tutorial), and shown as a one-line conversation when none plays.
    void playSystemMessage(const std::string& text) override;
    void clearTextFeed() override;

    // ---- Conversations ----
    /// Plays the conversation when none plays or the current one has ended (forced: ends the current one
    /// first): input mode GAME, the first line started.
    void playConversation(std::shared_ptr<Conversation> conversation, bool forced = false) override;
    void setConversation(std::shared_ptr<Conversation> conversation) override;
    std::shared_ptr<Conversation> currentConversation() const override { return conversation; }
    void setCurrentConversation(std::shared_ptr<Conversation> c) override { conversation = std::move(c); }
    /// The current conversation's next line; the tap-to-continue marker shows in a click-through mode.
    void advanceConversation() override;
    void endConversation() override;
    /// The colour a required-direction tap must hit: the current conversation's, else 0.
    uint32_t getRequiredColor() const;
    /// Takes the tap-here marker off the HUD and forgets it.
    void removeTapHereMarker();
    /// One frame of dialogue typing.
    void updateText();
    void hideSkipSceneButton() { skipSceneShown = false; }

    // ---- DialogueBox ----
    void setTextFeedText(const std::string& text) override { textFeedText = text; }
    void changeTextColor(int speaker) override { textSpeaker = speaker; }
    void slideInSpeakerIcon(int speaker) override;
    bool slideAwayAllSpeakerIcons() override;
    bool hasActivePortrait() const override { return activePortrait >= 0; }
    void showTapHere(int x, int y) override;
    void logText(const std::string& text) override;
    void keltoSqueaks() override;

    // ---- HudSpells ----
    void updateSkills() override {}
    void addSkill(std::shared_ptr<Skill> skill) override;
    void addScroll(std::shared_ptr<Skill> skill) override;
    void removeScroll(const Skill* skill) override;
    void clearAbilitiesAndScrolls() override;
    void playHudFlashes(SkillType) override {}
    /// Asks the hero's armed spell to cancel; when it does, "Spell Canceled." and the buttons refreshed.
    bool stopCasting() override;
    /// A resumed hero's candy goes back on the button of its own side.
    void setLeftScroll(std::shared_ptr<Skill> skill) { leftScroll = std::move(skill); }
    void setRightScroll(std::shared_ptr<Skill> skill) { rightScroll = std::move(skill); }

    // ---- HudBarrier, HudNumbers, HudSegments ----
    void updateHp() override;
    void makeNumbersVisible() override { numbersVisible = true; }
    void makeNumbersInvisible() override { numbersVisible = false; }
    void initScoreText() override { shownScore = 0; }
    void updateScore() override;
    void updateSegmentIndicator(int segments) override { shownSegments = segments; }
    void kickStartSegmentIndicator() override {}
    void showSegmentIndicator() override { segmentsShown = true; }
    void hideSegmentIndicator() override { segmentsShown = false; }

    bool active = false;
    bool touchable = true;
    bool tapToContinueVisible = false;
    bool skipSceneShown = false;
    bool numbersVisible = true;
    bool segmentsShown = true;
    /// The speaker whose colour the dialogue box takes, and whose portrait is in (-1: none).
    int textSpeaker = -1;
    int activePortrait = -1;
    std::shared_ptr<TextFeed> textFeed;
    std::string textFeedText;
    std::array<std::shared_ptr<Skill>, kSpellSlots> spellButtons;
    int numSkills = 0;
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
    /// What the barrier orb, the score digits and the segment bar show.
    int shownHp = 0;
    int shownScore = 0;
    int shownSegments = 0;

private:
    GameState& game_;
    std::shared_ptr<Conversation> conversation;
    std::shared_ptr<plat::Quad> touchArea_;
};

} // namespace kelto
