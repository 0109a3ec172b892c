#pragma once
// The end of a scripted story level: a wait, a fade to black, then the next
// level of the same game.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

/// The fade to the next level, laid on the root directly so that the game stays the current screen.
class FadeOutState : public State {
public:
    static constexpr double kDelay = 2.0;
    static constexpr double kFade = 6.0;

    /// Builds the transparent quad, which takes every touch while the overlay is on the root.
    FadeOutState();
    /// Starts the wait and the fade.
    void init() override;
    /// Ends the fade: cancels every tween and timer, leaves the root, puts the hero's sprite back as
    /// the scripts found it, shows the HUD's numbers and builds the next level.
    void nextLevel();

    std::shared_ptr<plat::Quad> blackQuad;
};

} // namespace kelto
