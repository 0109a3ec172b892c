#include "core/Registry.h"

#include <cmath>
#include <limits>

#include "config/Configuration.h"
#include "core/Kelto.h"
#include "states/GameState.h"

namespace kelto {

double Registry::scale = std::numeric_limits<double>::quiet_NaN();

Level* Registry::level() { return gameState ? gameState->level.get() : nullptr; }
Hud* Registry::hud() { return gameState ? gameState->hud.get() : nullptr; }
Score* Registry::score() { return gameState ? gameState->score.get() : nullptr; }

bool Registry::isPlayMode() {
    return difficulty != Configuration::TUTORIAL && difficulty != Configuration::DEBUG &&
           difficulty != Configuration::STORY;
}

void Registry::startStoryMode() {
    difficulty = Configuration::STORY;
    inputMode = Configuration::CUTSCENE;
    rankedGame = false;
    if (KELTOMAIN) KELTOMAIN->newGame();
}

void Registry::startTutorial() {
    difficulty = Configuration::TUTORIAL;
    inputMode = Configuration::CUTSCENE;
    rankedGame = false;
    if (KELTOMAIN) KELTOMAIN->newGame();
}

void Registry::resetAll() {
    KELTOMAIN = nullptr;
    currentState.reset();
    gameState.reset();
    difficulty = Configuration::STORY;
    rankedGame = false;
    inputMode = Configuration::GAME;
    tutorialInStory = false;
    cameraFrozen = false;
    iOSadjustment = 0;
    scale = std::numeric_limits<double>::quiet_NaN();
    player = nullptr;
    cutscene.reset();
    tapHere.reset();
    currentObjective.reset();
    dialogBox.reset();
}

} // namespace kelto
