#pragma once
// The story intro: a tall picture pans out of black under four captions, then
// the story starts; a skip control in the top right corner leaves at once.
#include <array>
#include <memory>

#include "sound/SoundEffect.h"
#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// The cinematic shown before a new story game.
class ArgoOpening : public State {
public:
    static constexpr const char* kMusic = SoundEffect::MUSIC_ARGO_OPENING;
    static constexpr std::array<const char*, 4> kCaptions = {
        "Sacred scrolls tell the tale of a young, brash prince",
        "...whose recklessness threatened to destroy his Kingdom.",
        "As his power grew, many wondered... will he lead us?",
        "...or is he just gonna bump us all to a watery oblivion?",
    };
    static constexpr float kPictureStartY = 65.0f;
    static constexpr float kPictureEndY = 140.0f;
    static constexpr double kPanTime = 50.0;
    static constexpr double kCoverFade = 8.0;
    static constexpr double kFirstCaptionDelay = 4.0;
    static constexpr double kSkipDelay = 6.0;
    static constexpr double kSkipFade = 5.0;
    static constexpr float kSkipAlpha = 0.5f;
    static constexpr double kCaptionFade = 4.0;
    static constexpr double kCaptionHold = 3.0;
    static constexpr double kLastCaptionToFadeOut = 8.0;
    static constexpr double kClosingFade = 5.0;

    /// Cancels every running tween and timer, builds the elements and starts the intro's music.
    ArgoOpening();
    /// Starts the timeline.
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }

    void skipThisScene();
    void fadeInText(int caption);
    void fadeOutText(int caption);
    void fadeInSkipButton();
    void fadeOut();
    void cleanUpAndExit();

    bool hasBeenSkipped = false;
    std::shared_ptr<plat::Image> picture;
    std::shared_ptr<plat::Quad> cover;
    std::shared_ptr<KeltoTextField> caption;
    std::shared_ptr<Button> skipButton;
    /// The closing cover, laid on top at the last fade; none before.
    std::shared_ptr<plat::Quad> closingCover;
};

} // namespace kelto
