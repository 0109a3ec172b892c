#pragma once
// The in-game menu, shown over the game: a dimmed cover that takes every
// touch, closed again by exit().
#include "states/State.h"

namespace kelto {

/// The in-game menu overlay.
class MenuState : public State {
public:
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
    /// Closes the menu and hands the game back.
    void exit();
};

} // namespace kelto
