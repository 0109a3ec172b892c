#include "states/LevelEndState.h"

#include "core/Registry.h"
#include "plat/Display.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "states/GameState.h"

namespace kelto {

void LevelEndState::init() {
    cover = addBlackQuad(0.5f);
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) {
        auto* touch = dynamic_cast<plat::TouchEvent*>(&e);
        if (touch && touch->getTouch(this, plat::TouchPhase::Began)) continueToNextLevel();
    });
}

void LevelEndState::continueToNextLevel() {
    const auto self = shared_from_this();   // the root may hold the last reference
    cleanUp();
    removeFromParent();
    Registry::currentState = Registry::gameState;
    Service<TurnEngine>::get().nextLevel();
}

} // namespace kelto
