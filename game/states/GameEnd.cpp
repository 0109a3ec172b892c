// How a game ends: the win check and its sequence, the win and loss screens,
// the placement grade, and the results booked in the lifetime record.
#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "hud/Hud.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "save/FileIO.h"
#include "save/MetaGameManager.h"
#include "save/SerializationManager.h"
#include "score/Score.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/GameEndStates.h"
#include "states/GameOutcome.h"
#include "states/GameState.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

using C = Configuration;

namespace {

MetaGameObject* lifetimeRecord() { return MetaGameManager::getInstance().getMetaGameInformation(); }

bool placementGame() { return Registry::difficulty == C::PLACEMENT; }

} // namespace

// Runs a member function later, but only if this game is still the current one. The callback holds
// a bare this, so the weak pointer is tested first and the rest is read only if the object still
// exists.
void GameState::afterTween(double seconds, void (GameState::*fn)()) {
    // A game left in between (torn down, or a new one made) runs nothing of this one.
    std::weak_ptr<plat::DisplayObject> weak = weak_from_this();
    plat::Tweener::timer(seconds)->onComplete([this, weak, fn] {
        if (weak.lock() && Registry::gameState.get() == this && initialized()) (this->*fn)();
    });
}

void GameState::checkForWin() {
    // A goal of 0 or less means the game has no score to reach. With a goal of 500, 499 points
    // play on and 500 win; the flag makes sure that further points do not win again.
    if (currentGameScoreGoal <= 0 || wonThisGame_ || !score || score->totalPoints < currentGameScoreGoal) return;
    // Set before the sequence starts, because awardXP reads it to choose between the win's XP and
    // a loss.
    wonThisGame_ = true;
    playWinSequence();
    SoundManager::stopMusic();
    if (hud) hud->hideScorePercentageQuad();
}

void GameState::playWinSequence() {
    winScreenPending_ = true;
    // Booked and saved before the flash, so the result does not depend on the animation finishing,
    // and xpToReward and shouldLevelUp are ready when the win screen is built.
    if (Registry::rankedGame) addWin();
    winFlash = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0xFFFFFF);
    addChild(winFlash);
    std::weak_ptr<plat::DisplayObject> weak = weak_from_this();
    plat::Tweener::to(winFlash, kWinFlashSeconds, {{plat::Prop::Alpha, 0.0}})->onComplete([this, weak] {
        // A close may have brought the win's screen already.
        if (!weak.lock() || Registry::gameState.get() != this || !initialized() || !hud || !winScreenPending_) return;
        hud->becomeInactive();
        if (placementGame()) {
            hud->playConversation(std::make_shared<Conversation>(
                std::vector<Dialogue>{
                    Dialogue("Wow! Looks like you really know what you're doing, Kelto!", TextConversations::QUILLSH)},
                C::GAME));
        } else if (Registry::rankedGame) {
            hud->endConversation();
            hud->playRandomWinConversation();
        }
        // An unranked game shows no line but waits just as long.
        afterTween(kWinLineSeconds, &GameState::goToWinState);
    });
}

void GameState::goToWinState() {
    // Once: its own time finds it done when a close brought it sooner.
    if (!winScreenPending_) return;
    winScreenPending_ = false;
    // The game is over: a level change held since the win is dropped.
    levelChangeHeld_ = false;
    // A ranked win was wiped in addWin already; this covers the games that addWin does not book.
    KeltoProgressManager::getInstance().wipeProgress();
    if (hud) {
        hud->hideScorePercentageQuad();
        hud->becomeActive();
    }
    // A placement game that reaches its goal gets no win screen: it is graded and then ends on the
    // same screen as a lost one.
    if (placementGame()) {
        gradePlacement();
        saveGame();
        goToLossState();
        return;
    }
    stackOverlay(std::make_shared<GameWinState>(xpToReward, shouldLevelUp));
}

void GameState::goToLossState() {
    if (!placementGame()) SoundManager::playMusic("lose.mp3");
    // Leaves before the wipe below, so a lost story game keeps its saved progress.
    if (Registry::difficulty == C::STORY) {
        stackOverlay(std::make_shared<StoryLostState>());
        return;
    }
    KeltoProgressManager::getInstance().wipeProgress();
    if (hud) hud->becomeActive();
    stackOverlay(std::make_shared<GameLostState>(xpToReward, shouldLevelDown, shouldLevelUp));
}

void GameState::gradePlacement() {
    MetaGameObject* record = lifetimeRecord();
    if (!record) return;
    record->flagPlacementTestAsTaken();
    // A game without a score object is graded as 0 points.
    record->setLevel(GameOutcome::placementLevel(score ? score->totalPoints : 0));
    saveMetaGame();
}

void GameState::saveGame() {
    if (!level) return;
    FileIO::getInstance().writeToSharedObjectSaveGame(SerializationManager::getInstance().serializeLevel());
}

void GameState::addWin() {
    if (!Registry::rankedGame) return;
    MetaGameObject* record = lifetimeRecord();
    if (!record) return;
    // Read before the win is added to the record, so the bonus rests on the streak as it stood
    // before this game; with a streak of 0 none is worked out. It must also come before awardXP,
    // which adds it in.
    if (record->getCurrentWinStreak() > 0) deliverStreakBonusXP();
    record->addWin();
    awardXP();
    saveMetaGame();
    KeltoProgressManager::getInstance().wipeProgress();
}

void GameState::deliverStreakBonusXP() {
    if (const MetaGameObject* record = lifetimeRecord())
        streakBonusXP = GameOutcome::streakBonus(record->getCurrentWinStreak(), record->getLevel());
}

void GameState::addLoss() {
    if (!Registry::rankedGame) return;
    MetaGameObject* record = lifetimeRecord();
    if (!record) return;
    record->addLoss();
    awardXP();
    saveMetaGame();
}

// Works out the XP change, applies it to the record and keeps the outcome for the end screens. If
// a win were worth 100 and the streak bonus 20, the change would be 120. A lost placement game
// changes nothing but marks the test as taken; any other loss takes its penalty by difficulty. The
// callers save the record afterwards.
void GameState::awardXP() {
    MetaGameObject* record = lifetimeRecord();
    if (!record) return;
    int change = 0;
    if (wonThisGame_) {
        change = C::XPGainedForWin + streakBonusXP;
    } else if (placementGame()) {
        record->flagPlacementTestAsTaken();
    } else {
        change = GameOutcome::lossPenalty(Registry::difficulty);
    }
    xpToReward = change;
    const auto move = GameOutcome::applyExperience(*record, change);
    // The flags are only raised here, never cleared; the end screens receive them together with
    // xpToReward.
    if (move.down) shouldLevelDown = true;
    if (move.up) shouldLevelUp = true;
}

void GameState::checkAndSaveHighScore() {
    // The score is kept per difficulty, and a missing score object counts as 0.
    if (MetaGameObject* record = lifetimeRecord())
        GameOutcome::keepHighScore(*record, Registry::difficulty, score ? score->totalPoints : 0);
    saveMetaGame();
}

void GameState::saveMetaGame() { MetaGameManager::getInstance().saveMetaGameData(); }

} // namespace kelto
