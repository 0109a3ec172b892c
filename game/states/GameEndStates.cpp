#include "states/GameEndStates.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "plat/Display.h"
#include "states/GameState.h"

namespace kelto {

namespace {
constexpr float kCoverAlpha = 0.5f;
} // namespace

void GameEndState::init() {
    cover = addBlackQuad(kCoverAlpha);
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) {
        auto* touch = dynamic_cast<plat::TouchEvent*>(&e);
        if (touch && touch->getTouch(this, plat::TouchPhase::Began)) leave();
    });
}

void GameEndState::leaveForHub(int xpGained, bool levelUp, bool levelDown) {
    const auto game = Registry::gameState;
    if (!game) return;
    if (Registry::rankedGame || Registry::difficulty == Configuration::PLACEMENT)
        game->goToPlayHub(xpGained, levelUp, levelDown);
    else game->goToCustomHub();
}

void GameWinState::leave() {
    const auto keep = shared_from_this();
    leaveForHub(xpToReward, shouldLevelUp, false);
}

void GameLostState::init() {
    GameEndState::init();
    if (!Registry::rankedGame && Registry::difficulty != Configuration::PLACEMENT && Registry::gameState)
        Registry::gameState->checkAndSaveHighScore();
}

void GameLostState::leave() {
    const auto keep = shared_from_this();
    leaveForHub(xpToReward, shouldLevelUp, shouldLevelDown);
}

void StoryLostState::leave() {
    const auto keep = shared_from_this();
    if (const auto game = Registry::gameState) game->goToTitle();
}

} // namespace kelto
