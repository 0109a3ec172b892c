#include "states/GameState.h"

#include "core/KeyboardHotkeys.h"
#include "core/Registry.h"
#include "plat/Runtime.h"

namespace kelto {

// A game dropped without destroy() must not leave listeners on the runtime stage.
GameState::~GameState() { dropListeners(); }

void GameState::dropListeners() {
    auto& stage = plat::Runtime::get().stage();
    if (frameListener_) stage.removeEventListener(frameListener_);
    if (keyListener_) stage.removeEventListener(keyListener_);
    frameListener_ = keyListener_ = 0;
}

void GameState::init() {
    Registry::currentObjective = std::string();
    auto& stage = plat::Runtime::get().stage();
    if (!frameListener_)
        frameListener_ = stage.addEventListener(plat::RuntimeEvents::EnterFrame, [this](plat::Event&) { update(); });
    if (!keyListener_)
        keyListener_ = stage.addEventListener(plat::RuntimeEvents::KeyUp, [](plat::Event& e) {
            if (auto* key = dynamic_cast<plat::KeyEvent*>(&e)) KeyboardHotkeys::handleKeyPress(*key);
        });
}

void GameState::destroy() {
    dropListeners();
    removeChildren(true);
}

} // namespace kelto
