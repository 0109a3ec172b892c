#pragma once
// The custom game picker: an unranked practice game at one of five
// difficulties, or back to the play hub.
#include <array>
#include <memory>

#include "states/State.h"

namespace kelto {

class Button;

/// The page of unranked games, opened from the play hub.
class CustomGameState : public State {
public:
    struct Choice {
        const char* picture;
        int difficulty;
    };
    /// Top to bottom, 60 points apart.
    static const std::array<Choice, 5> kChoices;
    static constexpr float kButtonX = 60.0f;
    static constexpr float kFirstButtonY = 130.0f;
    static constexpr float kButtonPitch = 60.0f;

    CustomGameState();
    bool shouldCaptureProgressInState() const override { return false; }
    bool waitsForPlayer() const override { return true; }

    /// A difficulty button: an unranked game at that difficulty.
    void difficultyClicked(int difficulty);
    void backButtonPressed();

    void startGame(int difficulty);
    void cleanUpAndStartGame();

    std::array<std::shared_ptr<Button>, 5> difficultyButtons;
    std::shared_ptr<Button> backButton;
};

} // namespace kelto
