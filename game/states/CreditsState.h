#pragma once
// The credits: the list of everybody who worked on the game scrolls up over
// 90 s, then fades to the title; the story's end adds two closing lines.
#include <memory>
#include <string>
#include <vector>

#include "plat/Tween.h"
#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

class Button;

/// The scrolling credits, from the about page or at the end of the story.
class CreditsState : public State {
public:
    static constexpr double kScrollTime = 90.0;
    static constexpr float kScrollEndY = -2000.0f;
    static constexpr double kFade = 2.0;
    static constexpr double kSecondLineDelay = 4.0;
    static constexpr double kStoryEndHold = 11.0;
    static constexpr double kLineFade = 3.0;
    /// The list of everybody who worked on the game.
    static const std::string kCreditsText;

    explicit CreditsState(bool isAtEndOfStoryMode = false);
    /// Starts the scroll.
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }

    void backButtonPressed();
    void end();
    void fadeOut();
    void cleanUpAndExit();

    bool shouldPlayThankYouShot;
    std::shared_ptr<plat::Sprite> foreground;
    std::shared_ptr<plat::Quad> fadeCover;
    std::shared_ptr<Button> backButton;
    /// The closing cover, on top once the credits fade out; none before.
    std::shared_ptr<plat::Quad> closingCover;

private:
    void stopTimeline();
    std::vector<plat::TweenPtr> timeline_;
};

} // namespace kelto
