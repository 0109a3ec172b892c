/*
 * Keeps one record of the game in progress and moves it between the running game, memory and
 * storage. A capture fills the record from the generator, the level and the hooks that speak for
 * hero and score, and a save then writes it out. A resume goes the other way: the record is
 * loaded, then the update methods put its level index, music and difficulty back into the running
 * game. Story and play mode have separate members in the same record, and most methods first check
 * which mode the generator is in.
 */
#include "progress/KeltoProgressManager.h"

#include <stdexcept>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/SaveNotices.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "plat/Storage.h"
#include "progress/ProgressHooks.h"
#include "save/RecordStore.h"
#include "services/RunningGame.h"
#include "services/Service.h"
#include "sound/SoundManager.h"

namespace kelto {

namespace {

Generator* runningGenerator() { return Service<RunningGame>::get().currentGenerator(); }

/// The running game's side of a capture or a resume. A game whose screen never filled the slot would
/// save no score and resume none without a word: that is a fault of the game, said at once.
ProgressHooks& hooks() {
    if (!Service<ProgressHooks>::isSet())
        throw std::logic_error("the game in progress is captured or resumed, but the running game does not "
                               "answer for its hero and score");
    return Service<ProgressHooks>::get();
}

} // namespace

ProgressHooks& ProgressHooks::noGame() {
    struct None final : ProgressHooks {
        std::optional<StoryHeroState> storyHero() const override { return std::nullopt; }
        std::shared_ptr<Score> gameScore() const override { return nullptr; }
        void disarmHeroSpell() override {}
        void giveHeroStoryState(const KeltoProgressObject&) override {}
        void setGameScore(std::shared_ptr<Score>) override {}
    };
    static None none;
    return none;
}

KeltoProgressManager& KeltoProgressManager::getInstance() {
    static KeltoProgressManager instance;
    return instance;
}

KeltoProgressObject& KeltoProgressManager::newGameProgress() {
    // The old record is dropped from memory only; the stored one stays until the next save.
    gameProgress = std::make_shared<KeltoProgressObject>();
    return *gameProgress;
}

// False has two meanings: nothing could be loaded, or the stored text was damaged. Only in the
// second case is there unread text, which is then put aside and the player told.
bool KeltoProgressManager::loadGameProgress() {
    std::optional<std::string> unread;
    if (record_store::load(gameProgress, sharedObjectName, &unread)) return true;
    if (unread) keepDamagedAside(*unread);
    return false;
}

void KeltoProgressManager::keepDamagedAside(const std::string& text) {
    const std::string kept = record_store::keepDamagedCopy(sharedObjectName, text);
    if (kept.empty()) return;   // the damaged text stays where it is
    // Moved aside: the next start finds no game, rather than the same damage again.
    FileIO::getInstance().deleteSharedObject(sharedObjectName);
    SaveNotices::post("Saved game damaged", "Your saved game could not be read, so it cannot go on. It was kept aside "
                                            "in the saves folder as " + plat::LocalStore::fileName(kept) + ".");
}

bool KeltoProgressManager::saveGameProgress() { return record_store::save(gameProgress, sharedObjectName); }

bool KeltoProgressManager::captureGameProgress(bool loadFirst) {
    // The stored record is loaded first because it may hold the other mode's game, which a blank
    // one would lose at the next save. Since this comes before the checks below, a record exists
    // afterwards even if nothing is captured.
    if (!gameProgress && (!loadFirst || !loadGameProgress())) newGameProgress();

    if (Registry::difficulty == Configuration::TUTORIAL) return false;
    const RunningGame& game = Service<RunningGame>::get();
    if (!game.mayCaptureProgress()) return false;
    Generator* generator = game.currentGenerator();
    if (!generator) return false;

    const std::string music = SoundManager::getCurrentlyPlayingMusic();
    if (generator->isStoryMode()) {
        // Story mode stores the hero's state and the level's index, not the board; play mode below
        // hands over the whole level.
        gameProgress->setStoryModeMembers(generator->currentLevelIndex, hooks().storyHero(), hooks().gameScore(),
                                          music);
    } else {
        // The spell is put away before the level is recorded: a restored hero has no current
        // spell, so a cast under way could not go on.
        hooks().disarmHeroSpell();
        gameProgress->setPlayModeMembers(generator->currentLevelIndex, game.currentLevel(), Registry::difficulty,
                                         hooks().gameScore(), music, Registry::rankedGame);
    }
    return true;
}

// Nothing is written when the capture is refused, so the stored game stays as it was.
bool KeltoProgressManager::captureAndSaveGameProgress() { return captureGameProgress() && saveGameProgress(); }

void KeltoProgressManager::wipeProgress() {
    newGameProgress();
    if (Generator* generator = runningGenerator()) {
        if (generator->isStoryMode()) gameProgress->clearStoryModeMembers();
        else gameProgress->clearPlayModeMembers();
    }
    // The blank record is written even when no generator runs, so the stored game is replaced in
    // either case.
    saveGameProgress();
}

bool KeltoProgressManager::hasStoryModeProgress() const { return gameProgress && gameProgress->isStoryModeProgress(); }

bool KeltoProgressManager::hasPlayModeProgress() const { return gameProgress && gameProgress->isPlayModeProgress(); }

bool KeltoProgressManager::shouldSkipOpening() const {
    // An index of -1 counts as no level reached, even if the record claims story progress.
    return hasStoryModeProgress() && gameProgress->storyModeLevelIndex != -1;
}

// True when there is no usable story record, or when the game is at least two levels past the
// stored index. With 4 stored, level 5 gives 4 > 4 and is not saved, while level 6 gives 5 > 4 and
// is.
bool KeltoProgressManager::shouldSaveStoryModeProgress(int currentLevelIndex) {
    if (!gameProgress && !loadGameProgress()) return true;
    if (gameProgress->storyModeLevelIndex <= 0) return true;
    return currentLevelIndex - 1 > gameProgress->storyModeLevelIndex;
}

void KeltoProgressManager::updatePlayModeDifficulty() {
    // Without a stored difficulty both Registry values stay as they are.
    if (!hasPlayModeProgress() || gameProgress->playModeDifficulty == -1) return;
    Registry::difficulty = gameProgress->playModeDifficulty;
    // The ladder's own flag comes back with the game, before the goal is chosen from it; a placement
    // game books no ranked result whatever its record says.
    Registry::rankedGame = gameProgress->rankedGame && Registry::difficulty != Configuration::PLACEMENT;
}

bool KeltoProgressManager::updateStoryModeProgress() {
    if (!hasStoryModeProgress()) return false;
    Generator* generator = runningGenerator();
    if (!generator || !generator->isStoryMode()) return false;
    // Compared before the next assignment makes the two indices equal; afterwards the flag could
    // never be raised.
    if (generator->currentLevelIndex != gameProgress->storyModeLevelIndex && gameProgress->hasStoryModeSkills())
        generator->flagLoadingSkills();
    generator->currentLevelIndex = gameProgress->storyModeLevelIndex;
    SoundManager::stopMusic();
    SoundManager::playMusic(gameProgress->storyModeMusic);
    return true;
}

bool KeltoProgressManager::updatePlayModeProgress() {
    if (!hasPlayModeProgress()) return false;
    Generator* generator = runningGenerator();
    if (!generator || generator->isStoryMode()) return false;
    generator->currentLevelIndex = gameProgress->playModeLevelIndex;
    // Play mode gets its score back here. In story mode the score waits for
    // setupStoryModePlayer(), which gives it back together with the hero's state.
    hooks().setGameScore(gameProgress->playModeScore);
    SoundManager::stopMusic();
    SoundManager::playMusic(gameProgress->playModeMusic);
    return true;
}

void KeltoProgressManager::setupStoryModePlayer() {
    if (!hasStoryModeProgress()) return;
    hooks().giveHeroStoryState(*gameProgress);
    hooks().setGameScore(gameProgress->storyModeScore);
}

std::shared_ptr<Level> KeltoProgressManager::getPlayModeLevel() const {
    // Null when there is no record, so callers must be ready for a missing level.
    return gameProgress ? gameProgress->playModeLevel : nullptr;
}

} // namespace kelto
