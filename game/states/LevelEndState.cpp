/*
 * Reads the finished level's numbers from the game once, lays them over the dimmed board, and on a
 * touch closes itself and asks the turn engine for the next level. ScoreState supplies the dimming
 * and the touch listener; its listener calls the virtual continueClicked(), so a LevelEndState
 * runs its own version. The texts are fixed at init() and do not follow later changes of the
 * score.
 */
#include "states/LevelEndState.h"

#include <string>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "plat/Display.h"
#include "score/Score.h"
#include "services/HudActivity.h"
#include "services/Service.h"
#include "services/TurnEngine.h"
#include "states/GameState.h"
#include "states/PointReportState.h"
#include "text/KeltoTextField.h"

namespace kelto {

using C = Configuration;

namespace {

std::shared_ptr<KeltoTextField> text(int x, int y, float w, float h, uint32_t color, const std::string& s) {
    auto field = KeltoTextField::create(x, y, w, h, 19, color);
    field->setText(s);
    return field;
}

} // namespace

void ScoreState::init() {
    Service<HudActivity>::get().becomeInactive();
    cover = addBlackQuad(kDimAlpha);
    onTouchBegan([this] { continueClicked(); });
}

void ScoreState::continueClicked() { handGameBack(); }

void LevelEndState::init() {
    // The base goes first so that its dimming quad is added before the texts and lies beneath
    // them.
    ScoreState::init();
    const auto& game = Registry::gameState;
    // Each value has a fallback for a missing game, generator or score, so the overlay still
    // builds: it then announces level 1 with a score of 0 and no goal.
    const int levelLeft = game && game->generator ? game->generator->currentLevelIndex : 0;
    const int points = game && game->score ? game->score->getScore() : 0;
    const int goal = game ? game->currentGameScoreGoal : -1;
    // A goal of zero or less counts as none. With a goal of 500 and 320 points the score line
    // reads "Current Score: 320 / 500" and the extra line "Points To Go: 180"; once the game is
    // won, both the goal and the extra line are left out.
    const bool goalPending = game && !game->wonThisGame() && goal > 0;

    levelCompleteDisplay =
        text(80, 22, 250, 200, C::whiteTextColor, "Warping to level " + std::to_string(levelLeft + 1) + "!");
    // Wide enough for "Segments + 3" on one row in our font, from the same left edge.
    barrierBonusDisplay = text(110, 98, kBonusBoxWidth, 100, 0xFF7171, kBonusText);
    scoreDisplay = KeltoTextField::create(36, 161, 250, 200, 19, C::whiteTextColor);
    scoreDisplay->centerAlign();
    scoreDisplay->setText("Current Score: " + std::to_string(points) +
                          (goalPending ? " / " + std::to_string(goal) : std::string()));
    if (goalPending) pointsLeftDisplay = text(97, 190, 250, 200, C::whiteTextColor, "Points To Go: " + std::to_string(goal - points));
    line = std::make_shared<plat::Quad>(165, 1, C::whiteTextColor);
    line->x = 78;
    line->y = 256;
    killReport = std::make_shared<PointReportState>();
    tapForNextDisplay = text(63, 426, 300, 250, C::clickableTextColor, kTapToContinue);

    if (pointsLeftDisplay) addChild(pointsLeftDisplay);
    addChild(barrierBonusDisplay);
    addChild(line);
    addChild(killReport);
    addChild(scoreDisplay);
    addChild(tapForNextDisplay);
    addChild(levelCompleteDisplay);
}

void LevelEndState::continueClicked() {
    const auto self = shared_from_this();   // the root may hold the last reference
    cleanUp();
    removeFromParent();
    const auto game = Registry::gameState;
    // A won game holds its level change until its win screen: its board plays on, tiles and all.
    if (game && game->level && !game->wonThisGame()) game->level->cleanTiles();
    Service<HudActivity>::get().becomeActive();
    // The game is made the current screen before the engine is asked, so the level change already
    // runs with it in place and not with this closed overlay.
    Registry::currentState = Registry::gameState;
    Service<TurnEngine>::get().nextLevel();
}

} // namespace kelto
