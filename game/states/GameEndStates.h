#pragma once
// The screens a finished game stacks over the board, after its results are
// booked: the win, the loss (which also shows a placement game's result) and
// the story's loss. Each plays its own sequence on the tweening clock and
// leaves the game the way its mode leaves: the win to the play hub with the
// experience change, the loss to the hub or a retry, the story's loss to the
// title.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "states/State.h"

namespace plat { class Image; class MovieClip; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;
class PointReportState;

/// What the three end screens share: no progress capture, the full-stage quad under everything else,
/// and the way back to the game before it hands over.
class GameEndState : public State {
public:
    static constexpr const char* kTapToContinue = "T A P  T O  C O N T I N U E";

    bool shouldCaptureProgressInState() const override { return false; }
    /// Off the root with nothing of it left to appear; the game is the current screen again and the
    /// HUD active.
    virtual void exit();

    /// The quad as large as the stage that the screen lays first.
    std::shared_ptr<plat::Quad> cover;

protected:
    /// A text of the bitmap font at size 19, added to the screen.
    std::shared_ptr<KeltoTextField> addText(int left, int top, float w, float h, uint32_t color, const std::string& text,
                                            bool centred = false);
};

/// The win screen of a ranked game: white, the victory label, Quillsh's line, confetti, the kill report.
class GameWinState : public GameEndState {
public:
    static constexpr double kFadeSeconds = 2.0;
    static constexpr double kQuillshFps = 10.0;
    static constexpr uint32_t kContinueColor = 0x777777;

    GameWinState(int xpGained = 0, bool shouldLevelUp = false);
    void init() override;
    void exit() override;

    /// Quillsh's line: the rarest at r > 0.999, the second at r > 0.99, else one of ten by a second draw.
    static std::string chooseEndGameText(const std::function<double()>& random);
    /// One confetti piece falling from the top, and the next one after a short pause while it snows.
    void addConfetti();
    /// No more pieces; every piece taken off and stopped.
    void destroyAllConfetti();
    /// The continue tap: the play hub with the experience change.
    void endGame();

    int newXp;
    bool isLevelingUp;
    std::vector<std::shared_ptr<plat::MovieClip>> confetti;
    bool confettiIsHappening = false;
    std::shared_ptr<plat::MovieClip> fakeQuillsh;
    std::shared_ptr<KeltoTextField> quillshText;
    std::shared_ptr<KeltoTextField> endGameButton;
    std::shared_ptr<plat::Image> victoryLabel;
    std::shared_ptr<PointReportState> killReport;

private:
    void recycle(const std::shared_ptr<plat::MovieClip>& piece);
};

/// The loss screen of a play game: the placement result, the practice score or the ranked failure
/// with Argo's taunt; retry (not after placement) and back to the hub.
class GameLostState : public GameEndState {
public:
    static constexpr double kDimSeconds = 2.0;
    static constexpr float kDimAlpha = 0.75f;
    static constexpr uint32_t kAdvancementColor = 0x22FF22;

    GameLostState(int xpGained = 0, bool levelDown = false, bool levelUp = false);
    /// The HUD inactive; an unranked game's points kept as the best of its difficulty at once; the dimming.
    void init() override;
    /// Argo's clip off the clock, then the screen off the root.
    void exit() override;
    /// What the dimming leads to, by kind of game; then the buttons and, later, the kill report.
    void doOtherStuff();
    /// A new game of the same mode; the loss stays booked.
    void retry();
    /// The play hub: with the experience change after a ranked game, without one after any other.
    void exitGame();

    int newXp;
    bool shouldLevelDown;
    bool shouldLevelUp;
    std::shared_ptr<plat::Image> failureLabel;
    std::shared_ptr<plat::Image> placementCompleteLabel;
    std::shared_ptr<Button> retryButton;
    std::shared_ptr<Button> exitButton;
    std::shared_ptr<KeltoTextField> scoreLabel;
    std::shared_ptr<KeltoTextField> quoteText;
    std::shared_ptr<KeltoTextField> advancementReportLabel;
    std::shared_ptr<plat::MovieClip> fakeArgo;
    std::shared_ptr<PointReportState> killReport;
};

/// The story's loss screen: Quillsh consoles, a tap leads to the title, the saved story position stays.
class StoryLostState : public GameEndState {
public:
    static constexpr uint32_t kGrey = 0x999999;
    static constexpr uint32_t kContinueColor = 0x444444;

    void init() override;
    /// The consoling line, drawn as the win's line is.
    static std::string chooseEndGameText(const std::function<double()>& random);
    /// The continue tap: the music stops and the title replaces the game.
    void endGame();

    std::shared_ptr<plat::Image> fakeQuillsh;
    std::shared_ptr<KeltoTextField> quillshText;
    std::shared_ptr<KeltoTextField> endGameButton;
    std::shared_ptr<plat::Image> victoryLabel;
};

} // namespace kelto
