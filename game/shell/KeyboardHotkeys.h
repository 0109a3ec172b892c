#pragma once
// The device keys: BACK closes the in-game menu, MENU opens it over a screen
// that allows it. Both keys are swallowed once the game listens for them.
#include "plat/Events.h"

namespace kelto {

/// Handles the key releases the game screen passes on.
class KeyboardHotkeys {
public:
    static void handleKeyPress(plat::KeyEvent& event);
};

} // namespace kelto
