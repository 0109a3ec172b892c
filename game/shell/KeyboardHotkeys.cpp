/*
 * Turns a device key into a menu action: Back leaves the open menu, Menu stacks a new one over the
 * current screen, and both keys are consumed even when no menu is left or opened.
 */
#include "shell/KeyboardHotkeys.h"

#include <memory>

#include "shell/Kelto.h"
#include "core/Registry.h"
#include "states/MenuState.h"

namespace kelto {

void KeyboardHotkeys::handleKeyPress(plat::KeyEvent& event) {
    switch (event.key) {
    case plat::Key::Back:
        event.preventDefault();
        event.stopPropagation();
        if (auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState)) menu->exit();
        break;
    case plat::Key::Menu:
        event.preventDefault();
        event.stopPropagation();
        if (Registry::currentState && Registry::currentState->shouldCaptureProgressInState() && Registry::KELTOMAIN) {
            auto menu = std::make_shared<MenuState>();
            // False keeps the current screen on the root beneath the menu.
            Registry::KELTOMAIN->switchState(menu, false);
            menu->init();
        }
        break;
    case plat::Key::Other:
        break;
    }
}

} // namespace kelto
