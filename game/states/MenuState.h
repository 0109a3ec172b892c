#pragma once
// The in-game menu, stacked over the game that goes on beneath it: three
// settings with their lights, the help overlay, the return to the game, and
// restart and resign behind a confirmation box.
#include <memory>

#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// The in-game menu overlay.
class MenuState : public State {
public:
    static constexpr float kCoverAlpha = 0.5f;
    static constexpr float kConfirmAlpha = 0.4f;
    static constexpr float kLightX = 228;
    static constexpr const char* kQuestion = "Are you sure you want to resign?";

    /// Builds the menu; it must be on the stage by then (its quads take the stage's height).
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// The game goes on beneath the menu (and the help it opens): a close here must not lose it.
    bool savesGameBeneath() const override { return true; }
    /// Closes the menu and hands the game back, the HUD as it was.
    void exit();

    /// The three lights by the sound, music and quick-play settings.
    void updateMenuColors();
    void muteSoundEffects();
    void muteMusic();
    void toggleQuickPlayMode();
    /// The help overlay laid on the root; the menu stays the current screen.
    void helpButtonClicked();
    /// Acts only while the menu is the current screen.
    void returnToGame();
    void restartGame();
    void resign();
    /// Shows the confirmation box.
    void confirmWipe();
    void confirmBack();
    /// Books a ranked game's loss, wipes the game in progress, then restarts or resigns.
    void confirmOK();

    std::shared_ptr<plat::Quad> blackQuad;
    std::shared_ptr<plat::Image> bgBitmap;
    std::shared_ptr<plat::Image> labelBitmap;
    std::shared_ptr<Button> helpButton;
    std::shared_ptr<KeltoTextField> objectiveText;
    std::shared_ptr<Button> returnToGameButton;
    std::shared_ptr<Button> resignButton;
    std::shared_ptr<Button> muteMusicButton;
    std::shared_ptr<Button> muteSoundEffectsButton;
    std::shared_ptr<Button> quickPlayModeToggleButton;
    /// None in a story game.
    std::shared_ptr<Button> restartGameButton;
    std::shared_ptr<Button> musicOnLight;
    std::shared_ptr<Button> soundOnLight;
    std::shared_ptr<Button> quickOnLight;
    std::shared_ptr<plat::Quad> confirmBlackQuad;
    std::shared_ptr<plat::Image> confirmationBox;
    std::shared_ptr<KeltoTextField> confirmationText;
    std::shared_ptr<Button> bButton;
    std::shared_ptr<Button> oButton;
    bool isRestartingGame = false;

private:
    void showConfirmation(bool shown);
    /// Off the root, the game the current screen again.
    void leaveRoot();
};

} // namespace kelto
