#pragma once
// What a play-mode level's exit stacks over the game: it waits for one tap
// and then builds the next level of the same game.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

/// The level-end overlay of play mode: a tap anywhere goes on to the next level.
class LevelEndState : public State {
public:
    /// A cover as large as the stage takes the tap, so the game beneath is not tapped through.
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// Leaves the root and asks the game for its next level.
    void continueToNextLevel();

    std::shared_ptr<plat::Quad> cover;
};

} // namespace kelto
