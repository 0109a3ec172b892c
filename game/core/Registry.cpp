/*
 * Forwards questions about the running game to the RunningGame service, and switches the global
 * mode fields when a story or tutorial game starts. Resetting drops the services, the links and
 * the pending save notices together.
 */
#include "core/Registry.h"

#include <cmath>
#include <limits>

#include "config/Configuration.h"
#include "core/SaveNotices.h"
#include "services/RunningGame.h"
#include "services/Screens.h"
#include "services/Service.h"

namespace kelto {

// NaN compares unequal even to itself, so an unset scale can't be found with ==.
double Registry::scale = std::numeric_limits<double>::quiet_NaN();

// The bare pointer shares no ownership, so it must not be kept beyond the level's life.
Level* Registry::level() { return Service<RunningGame>::get().currentLevel().get(); }
Hud* Registry::hud() { return Service<RunningGame>::get().currentHud(); }
Score* Registry::score() { return Service<RunningGame>::get().currentScore(); }

bool Registry::isPlayMode() {
    return difficulty != Configuration::TUTORIAL && difficulty != Configuration::DEBUG &&
           difficulty != Configuration::STORY;
}

// The mode fields are set first so that they are in place when newGame runs.
void Registry::startStoryMode() {
    difficulty = Configuration::STORY;
    inputMode = Configuration::CUTSCENE;
    rankedGame = false;
    Service<Screens>::get().newGame();
}

void Registry::startTutorial() {
    difficulty = Configuration::TUTORIAL;
    inputMode = Configuration::CUTSCENE;
    rankedGame = false;
    Service<Screens>::get().newGame();
}

void Registry::resetAll() {
    clearServices();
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
    SaveNotices::clear();
}

} // namespace kelto
