#pragma once
// The in-game menu, shown over the game. Stand-in: it can be opened and
// closed; its buttons and texts arrive with the screens work.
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
