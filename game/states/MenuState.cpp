#include "states/MenuState.h"

#include "core/Registry.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"

namespace kelto {

void MenuState::init() {
    // A dimmed cover that takes every touch, so the game beneath is not tapped through.
    auto cover = std::make_shared<plat::Quad>(320.0f, 480.0f + 2.0f * Registry::iOSadjustment, 0x000000);
    cover->setAlpha(0.6f);
    addChild(cover);
}

void MenuState::exit() {
    SoundManager::play("backButtonPress");
    removeFromParent(true);
    Registry::currentState = Registry::gameState;
}

} // namespace kelto
