#pragma once
// The front page of play mode: the ladder (rank, progress bar, games and
// wins, win streak), a ranked game or the placement test, the custom picker
// and back to the title. After a ranked game it animates the XP change.
#include <memory>
#include <string>

#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// The play hub and its ladder.
class PlayHubState : public State {
public:
    static constexpr float kBarWidth = 230.0f;
    static constexpr float kBarHeight = 35.0f;
    static constexpr float kBarX = 44.0f;
    static constexpr float kBarY = 80.0f;
    static constexpr uint32_t kBarColor = 0xF2D653;
    static constexpr uint32_t kStreakColor = 0x42D4FF;
    static constexpr uint32_t kGainColor = 0xFFFFFF;
    static constexpr uint32_t kLossColor = 0xFF3333;
    static constexpr float kChangeTextX = 147.0f;
    static constexpr float kChangeTextStartY = 130.0f;
    static constexpr float kChangeTextEndY = 115.0f;
    static constexpr double kAnimationDelay = 1.0;

    PlayHubState(int xpGained = 0, bool shouldLevelUp = false, bool shouldLevelDown = false);
    /// The resume test: a saved play game starts at once.
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    bool waitsForPlayer() const override { return true; }

    // Touch handlers.
    void playGameButtonClicked();
    void customModeClicked();
    void backButtonPressed();

    // Steps.
    void loadSavedData();
    std::string getRank() const;
    int getAppropriateDifficulty() const;
    static std::string getAppropriateDifficultyName(int difficulty);
    void updateText();
    void updateLevelText();
    /// The bar's width before the change: the XP of before the game, at 2.3 points a point.
    float startingXpWidth() const;
    void startAnimatedBarCountdown();
    void animateBars();
    void levelUpAnimation();
    void levelDownAnimation();
    void activateNewXPText();
    void deactivateXPText();
    void activateLevelUpText();
    void fadeOutLevelUpText();
    void startGame(int difficulty);
    void cleanUpAndStartGame();

    int xpGained;
    bool isLevelingUp;
    bool isLevelingDown;
    int level = 1;
    int xp = 0;
    int wins = 0;
    int games = 0;
    int currentWinStreak = 0;
    bool hasTakenPlacementExam = false;
    std::string rank;
    int visibleLevel = 1;

    std::shared_ptr<plat::Quad> barBack;
    std::shared_ptr<plat::Quad> bar;
    std::shared_ptr<plat::Image> barFrame;
    std::shared_ptr<Button> playButton;
    std::shared_ptr<Button> customButton;
    std::shared_ptr<Button> backButton;
    std::shared_ptr<KeltoTextField> rankedGameText;
    std::shared_ptr<KeltoTextField> levelText;
    std::shared_ptr<KeltoTextField> winsText;
    std::shared_ptr<KeltoTextField> gamesText;
    /// The streak lines; none when they do not apply.
    std::shared_ptr<KeltoTextField> streakText;
    std::shared_ptr<plat::Image> rankUpPicture;
    std::shared_ptr<KeltoTextField> changeText;

private:
    static float widthFor(double xpValue);
};

} // namespace kelto
