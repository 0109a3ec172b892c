/*
 * Shows the player's ladder standing and starts ranked, placement or custom games from it. The
 * constructor loads the saved record first, because the bar, the texts and the streak lines are
 * all computed from it. A nonzero XP change starts a chain of timed steps: a delay, the bar's
 * movement, and on a level change a jump to the middle followed by a second movement. Both ways
 * into a ranked or placement game, init for a saved one and the play button for a new one, meet in
 * startGame.
 */
#include "states/PlayHubState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/CustomGameState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

PlayHubState::PlayHubState(int gained, bool shouldLevelUp, bool shouldLevelDown)
    : xpGained(gained), isLevelingUp(shouldLevelUp), isLevelingDown(shouldLevelDown) {
    loadSavedData();
    const float a = static_cast<float>(Registry::iOSadjustment);
    const float h = stage::height();

    addBackground(0.7f);
    barBack = std::make_shared<plat::Quad>(kBarWidth + 2, kBarHeight, 0x000000);
    barBack->x = kBarX;
    barBack->y = kBarY;
    addChild(barBack);
    // The bar starts at the width from before the game, and the animation then brings it to the
    // current XP.
    bar = std::make_shared<plat::Quad>(std::max(startingXpWidth(), 0.0f), kBarHeight, kBarColor);
    bar->x = kBarX;
    bar->y = kBarY;
    addChild(bar);
    // With no XP change the level flags have no effect. The timer is started before changeText and
    // rankUpPicture exist, so the delay has to leave the constructor time to finish.
    if (xpGained != 0) startAnimatedBarCountdown();

    playButton = Button::make(Picture::frame("hub_playbutton"), [this] { playGameButtonClicked(); },
                              Button::Kind::Forward, 60, 168 + a);
    addChild(playButton);
    customButton = Button::make(Picture::frame("hub_custombutton"), [this] { customModeClicked(); },
                                Button::Kind::Forward, 60, 352 + a);
    addChild(customButton);

    rankedGameText = KeltoTextField::create(0, static_cast<int>(222 + a), stage::kWidth, 48, 19, C::whiteTextColor);
    rankedGameText->centerAlign();
    addChild(rankedGameText);
    levelText = KeltoTextField::create(0, 52, stage::kWidth, 24, 19, C::whiteTextColor);
    levelText->centerAlign();
    addChild(levelText);
    updateText();
    updateLevelText();

    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); }, Button::Kind::Back,
                              6, h - 60);
    addChild(backButton);
    // Added after the bar, so that the frame is drawn over the bar's edges.
    barFrame = Picture::frame("hud_xpbar", kBarX - 4, kBarY - 3);
    addChild(barFrame);

    winsText = KeltoTextField::create(200, 10, 115, 24, 19, C::greyTextColor);
    winsText->setText("Wins: " + std::to_string(wins));
    addChild(winsText);
    // The streak lines are left out from the first master level on.
    if (currentWinStreak > 0 && level < C::firstMasterLevel) {
        streakText = KeltoTextField::create(0, static_cast<int>(266 + a), stage::kWidth, 72, 19, kStreakColor);
        streakText->centerAlign();
        streakText->setText("\nCurrent Win Streak: " + std::to_string(currentWinStreak) + "\nNext Win Bonus: +" +
                            std::to_string(Utils::bonusXP(currentWinStreak)) + " Points");
        addChild(streakText);
        auto& meta = MetaGameManager::getInstance();
        // Written only when the old best is beaten, so opening the hub again with the same streak
        // does not save again.
        if (MetaGameObject* record = meta.getMetaGameInformation();
            record && currentWinStreak > record->getLongestWinStreak()) {
            record->setLongestWinStreak(currentWinStreak);
            meta.saveMetaGameData();
        }
    }
    gamesText = KeltoTextField::create(10, 10, 150, 24, 19, C::greyTextColor);
    gamesText->setText("Games: " + std::to_string(games));
    addChild(gamesText);

    rankUpPicture = Picture::frame("hub_rankup", 60, kBarY - 3);
    rankUpPicture->visible = false;
    addChild(rankUpPicture);
    changeText = KeltoTextField::create(static_cast<int>(kChangeTextX), static_cast<int>(kChangeTextStartY), 120, 24,
                                        19, kGainColor);
    changeText->visible = false;
    addChild(changeText);
}

// Without a record the defaults of the fields stay: level 1, no XP, no games, and the placement
// test still to be taken.
void PlayHubState::loadSavedData() {
    if (const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation()) {
        level = record->getLevel();
        xp = record->getXP();
        wins = record->getWins();
        games = record->getWins() + record->getLosses();
        currentWinStreak = record->getCurrentWinStreak();
        hasTakenPlacementExam = record->getHasTakenPlacementExam();
    }
    rank = getRank();
    visibleLevel = level;
}

std::string PlayHubState::getRank() const { return Utils::rankName(level); }

// A missing placement test outranks the level. Each threshold is the first level of its band, so a
// level equal to firstNormalLevel already gives NORMAL.
int PlayHubState::getAppropriateDifficulty() const {
    if (!hasTakenPlacementExam) return C::PLACEMENT;
    if (visibleLevel < C::firstNormalLevel) return C::EASY;
    if (visibleLevel < C::firstHardLevel) return C::NORMAL;
    if (visibleLevel < C::firstMasterLevel) return C::HARD;
    return C::MASTER;
}

std::string PlayHubState::getAppropriateDifficultyName(int difficulty) {
    switch (difficulty) {
    case C::EASY: return "Easy";
    case C::NORMAL: return "Normal";
    case C::HARD: return "Hard";
    case C::MASTER: return "Master";
    default: return "";
    }
}

void PlayHubState::updateText() {
    // Leaves early because PLACEMENT has no name in getAppropriateDifficultyName, which returns an
    // empty string for it.
    if (!hasTakenPlacementExam) {
        rankedGameText->setText("Begin your Placement Test.");
        return;
    }
    rankedGameText->setText("Play a ranked game on\n" + getAppropriateDifficultyName(getAppropriateDifficulty()) +
                            " difficulty.(" + std::to_string(Utils::getScoreGoal(level)) + "pts)");
}

void PlayHubState::updateLevelText() {
    levelText->setText("Rank: " + std::to_string(visibleLevel) + " (" + rank + ")");
}

// One XP is 2.3 units of width, so 60 XP give 138. Values below 0 or above 100 are held at the
// ends of the bar.
float PlayHubState::widthFor(double xpValue) {
    return static_cast<float>(std::clamp(static_cast<double>(kBarWidth) * xpValue / 100.0, 0.0,
                                         static_cast<double>(kBarWidth)));
}

// Undoes the game's change to recover the earlier XP; crossing a level also shifts XP by 50. Going
// up from 90 with a gain of 20 leaves 60 XP, and 60 - 20 + 50 is 90 again. Going down from 10 with
// a change of -20 leaves 40, and 40 + 20 - 50 is 10.
float PlayHubState::startingXpWidth() const {
    double before = xp;
    if (xpGained == 0) before = xp;
    else if (isLevelingUp) before = static_cast<double>(xp) - xpGained + 50;
    else if (isLevelingDown) before = static_cast<double>(xp) - xpGained - 50;
    else before = static_cast<double>(xp) - xpGained;
    return widthFor(before);
}

void PlayHubState::startAnimatedBarCountdown() {
    plat::Tweener::timer(kAnimationDelay)->onComplete(whileShown([this] { animateBars(); }));
}

void PlayHubState::animateBars() {
    activateNewXPText();
    // A level change first runs the bar to its full or empty end, and the next step continues from
    // the middle. Up is tested before down, as in startingXpWidth, so the two agree if both flags
    // are set.
    if (isLevelingUp) {
        plat::Tweener::to(bar, 0.5, {{plat::Prop::Width, kBarWidth}})
            ->onComplete(whileShown([this] { levelUpAnimation(); }));
    } else if (isLevelingDown) {
        plat::Tweener::to(bar, 0.5, {{plat::Prop::Width, 0.0}})
            ->onComplete(whileShown([this] { levelDownAnimation(); }));
    } else {
        plat::Tweener::to(bar, 1.0, {{plat::Prop::Width, widthFor(xp)}});
    }
}

void PlayHubState::levelUpAnimation() {
    // The new level begins at the half-way mark, which matches the shift of 50 XP in
    // startingXpWidth.
    bar->setWidth(kBarWidth / 2);
    visibleLevel = level;
    updateText();
    updateLevelText();
    // Comes to the width for the current XP, rounded down: with 60 XP, 230 * 160 / 100 - 230 is
    // 138, so the bar grows from 115 to 138.
    const double target = std::floor(static_cast<double>(kBarWidth) * (xp + 100) / 100.0 - kBarWidth);
    plat::Tweener::to(bar, 0.5, {{plat::Prop::Width, std::clamp(target, 0.0, static_cast<double>(kBarWidth))}});
    activateLevelUpText();
}

void PlayHubState::levelDownAnimation() {
    bar->setWidth(kBarWidth / 2);
    visibleLevel = level;
    updateText();
    updateLevelText();
    // The same width reached from below zero: with 40 XP, 230 * -60 / 100 + 230 is 92, so the bar
    // shrinks from 115 to 92.
    const double target = std::floor(static_cast<double>(kBarWidth) * (xp - 100) / 100.0 + kBarWidth);
    plat::Tweener::to(bar, 0.5, {{plat::Prop::Width, std::clamp(target, 0.0, static_cast<double>(kBarWidth))}});
}

void PlayHubState::activateNewXPText() {
    const bool gain = xpGained > 0;
    changeText->setColor(gain ? kGainColor : kLossColor);
    // A loss already carries its minus sign from to_string; only a gain needs a sign added.
    changeText->setText(gain ? fmt::format("+{}", xpGained) : std::to_string(xpGained));
    changeText->y = kChangeTextStartY;
    changeText->setAlpha(1);
    changeText->visible = true;
    // The text rises 15 units in four seconds and only then begins to fade.
    plat::Tweener::to(changeText, 4.0, {{plat::Prop::Y, kChangeTextEndY}})
        ->onComplete(whileShown([this] { deactivateXPText(); }));
}

void PlayHubState::deactivateXPText() { plat::Tweener::to(changeText, 3.0, {{plat::Prop::Alpha, 0.0}}); }

void PlayHubState::activateLevelUpText() {
    // Made transparent before it becomes visible, so that it fades in rather than appearing at
    // full strength for a moment.
    rankUpPicture->setAlpha(0);
    rankUpPicture->visible = true;
    plat::Tweener::to(rankUpPicture, 2.0, {{plat::Prop::Alpha, 1.0}})
        ->onComplete(whileShown([this] { fadeOutLevelUpText(); }));
}

void PlayHubState::fadeOutLevelUpText() { plat::Tweener::to(rankUpPicture, 3.0, {{plat::Prop::Alpha, 0.0}}); }

// Unlike the play button, this path keeps the saved progress. Without a saved play game the hub
// simply stays open.
void PlayHubState::init() {
    auto& progress = KeltoProgressManager::getInstance();
    if (!progress.hasPlayModeProgress()) return;
    // A placement game saved before the ranked flag was kept must not come back as a ranked game.
    const bool placement = progress.gameProgress && progress.gameProgress->getPlayModeDifficulty() == C::PLACEMENT;
    startGame(placement ? C::PLACEMENT : C::NORMAL);
}

// Wipes the saved progress and drops the old game first, so that the start is a fresh one. cleanUp
// runs here and again in cleanUpAndStartGame, so it has to tolerate a second call.
void PlayHubState::playGameButtonClicked() {
    KeltoProgressManager::getInstance().wipeProgress();
    Registry::gameState.reset();
    cleanUp();
    SoundManager::stopMusic();
    startGame(getAppropriateDifficulty());
}

void PlayHubState::startGame(int difficulty) {
    // The Registry values are set before newGame is called, so that they are in place when the
    // game is created.
    Registry::difficulty = difficulty;
    // The placement game books no ranked win or loss, whatever game came before it.
    Registry::rankedGame = difficulty != C::PLACEMENT;
    Registry::inputMode = C::GAME;
    cleanUpAndStartGame();
}

void PlayHubState::cleanUpAndStartGame() {
    cleanUp();
    Service<Screens>::get().newGame();
}

void PlayHubState::customModeClicked() {
    cleanUp();
    Service<Screens>::get().switchState(std::make_shared<CustomGameState>(), true);
}

void PlayHubState::backButtonPressed() {
    cleanUp();
    Service<Screens>::get().switchState(std::make_shared<TitleState>(), true);
}

} // namespace kelto
