#include "states/MenuState.h"

#include "config/Stage.h"
#include "core/Registry.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"

namespace kelto {

void MenuState::init() {
    // A dimmed cover that takes every touch, so the game beneath is not tapped through.
    auto cover = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0x000000);
    cover->setAlpha(0.6f);
    addChild(cover);
}

void MenuState::exit() {
    SoundManager::play(SoundEffect::BACK);
    removeFromParent(true);
    Registry::currentState = Registry::gameState;
}

} // namespace kelto
