#pragma once
// The title screen: where the game starts and where every way out of a game
// or a front-end page leads back. At start-up (and back from the records
// screen) its init resumes a saved game at once.
#include <memory>

#include "sound/SoundEffect.h"
#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// The first screen: story, play, records, the maker's page, help and the sound toggle.
class TitleState : public State {
public:
    static constexpr const char* kMusic = SoundEffect::MUSIC_TITLESCREEN;
    static constexpr const char* kVersionLine = "Version 1.10";
    static constexpr uint32_t kVersionColor = 0x6677EE;
    static constexpr double kCoverFade = 0.5;
    static constexpr double kLogoFade = 1.0;
    static constexpr double kButtonsFade = 1.0;
    static constexpr double kStoryFadeOut = 3.0;

    /// Builds the screen, starts its fade-in and its music.
    TitleState();
    /// The resume test: a saved play game goes on through the hub, else a saved story game.
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// Not while its black cover lies on top (the fade-in, the story button's fade-out).
    bool waitsForPlayer() const override { return !cover; }

    // Touch handlers.
    void storyModeClicked();
    void playModeClicked();
    void recordsButtonClicked();
    void vantorelButtonClicked();
    void helpButtonClicked();
    void muteButtonClicked();
    void unMuteButtonClicked();

    // Steps.
    void checkForSavedData();
    void playMusic();
    void fadeUp();
    void fadeButtonsIn();
    void fadeOut();
    void cleanUpAndStartStoryModeGame();
    void checkForTutorialRequired();
    void cleanUpAndStartGame();
    void startPlayMode();

    bool gameMuted = false;
    bool hasDoneTutorial = false;

    std::shared_ptr<plat::Image> logo;
    std::shared_ptr<Button> storyButton;
    std::shared_ptr<Button> playButton;
    std::shared_ptr<Button> soundOnButton;
    std::shared_ptr<Button> soundOffButton;
    std::shared_ptr<Button> recordsButton;
    std::shared_ptr<Button> vantorelButton;
    std::shared_ptr<Button> helpButton;
    std::shared_ptr<KeltoTextField> versionText;
    /// The black cover on top while the screen fades in or out; none between.
    std::shared_ptr<plat::Quad> cover;

private:
    void showSoundToggle();
};

} // namespace kelto
