/*
 * Moves a game in progress between the running game, the single record in memory and its store.
 * Capturing reads the level builder, the music and the hooks into the side that matches the
 * builder's mode; saving is a separate step. Resuming goes the other way and needs the record
 * loaded beforehand: the update calls restore difficulty, position and music, and
 * setupStoryModePlayer() follows once there is a hero to receive the saved state.
 */
#include "save/KeltoProgressManager.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "save/ProgressHooks.h"
#include "save/RecordStore.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"

namespace kelto {

namespace {

Generator* runningGenerator() {
    return Registry::gameState ? Registry::gameState->generator.get() : nullptr;
}

// Calls a hook if it is set. An unset one is skipped when it returns nothing and otherwise yields
// an empty value, so without storyHero the capture takes the no-hero branch of
// setStoryModeMembers().
template <class F, class... A>
auto callHook(const F& hook, A&&... args) {
    using R = decltype(hook(std::forward<A>(args)...));
    if constexpr (std::is_void_v<R>) {
        if (hook) hook(std::forward<A>(args)...);
    } else {
        return hook ? hook(std::forward<A>(args)...) : R{};
    }
}

} // namespace

KeltoProgressManager& KeltoProgressManager::getInstance() {
    static KeltoProgressManager instance;
    return instance;
}

KeltoProgressObject& KeltoProgressManager::newGameProgress() {
    gameProgress = std::make_shared<KeltoProgressObject>();
    return *gameProgress;
}

bool KeltoProgressManager::loadGameProgress() { return record_store::load(gameProgress, sharedObjectName); }

bool KeltoProgressManager::saveGameProgress() { return record_store::save(gameProgress, sharedObjectName); }

bool KeltoProgressManager::captureGameProgress(bool loadFirst) {
    // Loading first keeps the other side: capturing a story game must not lose a stored play game
    // at the next save. This runs before the refusals below, so a record is in memory even when
    // the answer is false.
    if (!gameProgress && (!loadFirst || !loadGameProgress())) newGameProgress();

    if (Registry::difficulty == Configuration::TUTORIAL) return false;
    const auto& game = Registry::gameState;
    if (!game || !game->shouldCaptureProgressInState()) return false;
    // The screen on top has a say besides the game screen; having none on top does not prevent the
    // capture.
    if (Registry::currentState && !Registry::currentState->shouldCaptureProgressInState()) return false;
    Generator* generator = game->generator.get();
    if (!generator) return false;

    const std::string music = SoundManager::getCurrentlyPlayingMusic();
    if (generator->isStoryMode()) {
        gameProgress->setStoryModeMembers(generator->currentLevelIndex, callHook(ProgressHooks::storyHero),
                                          callHook(ProgressHooks::gameScore), music);
    } else {
        // Comes before the level is taken, because disarming a jump may first make its move, which
        // then belongs in the saved level.
        callHook(ProgressHooks::disarmHeroSpell);
        std::shared_ptr<SavedLevel> level =
            ProgressHooks::gameLevel ? ProgressHooks::gameLevel() : std::shared_ptr<SavedLevel>(game->level);
        gameProgress->setPlayModeMembers(generator->currentLevelIndex, std::move(level), Registry::difficulty,
                                         callHook(ProgressHooks::gameScore), music);
    }
    return true;
}

bool KeltoProgressManager::captureAndSaveGameProgress() { return captureGameProgress() && saveGameProgress(); }

void KeltoProgressManager::wipeProgress() {
    newGameProgress();
    // The new record is already blank, but without a spell list; in a running story game the clear
    // gives it an empty one.
    if (Generator* generator = runningGenerator()) {
        if (generator->isStoryMode()) gameProgress->clearStoryModeMembers();
        else gameProgress->clearPlayModeMembers();
    }
    saveGameProgress();
}

bool KeltoProgressManager::hasStoryModeProgress() const { return gameProgress && gameProgress->isStoryModeProgress(); }

bool KeltoProgressManager::hasPlayModeProgress() const { return gameProgress && gameProgress->isPlayModeProgress(); }

bool KeltoProgressManager::shouldSkipOpening() const {
    return hasStoryModeProgress() && gameProgress->storyModeLevelIndex != -1;
}

// Loads the stored record if none is in memory, and answers true when there is none. With 4
// stored, level index 5 gives 4 > 4, false, while 6 gives 5 > 4, true. A stored index of 0 or less
// counts as no position to protect.
bool KeltoProgressManager::shouldSaveStoryModeProgress(int currentLevelIndex) {
    if (!gameProgress && !loadGameProgress()) return true;
    if (gameProgress->storyModeLevelIndex <= 0) return true;
    return currentLevelIndex - 1 > gameProgress->storyModeLevelIndex;
}

void KeltoProgressManager::updatePlayModeDifficulty() {
    if (hasPlayModeProgress() && gameProgress->playModeDifficulty != -1)
        Registry::difficulty = gameProgress->playModeDifficulty;
}

bool KeltoProgressManager::updateStoryModeProgress() {
    if (!hasStoryModeProgress()) return false;
    Generator* generator = runningGenerator();
    if (!generator || !generator->isStoryMode()) return false;
    // Must be decided before the index is overwritten below, since the comparison would then
    // always find the two equal. With the builder at 0, 4 saved and spells in the record, the
    // builder is flagged to load skills.
    if (generator->currentLevelIndex != gameProgress->storyModeLevelIndex && gameProgress->hasStoryModeSkills())
        generator->flagLoadingSkills();
    generator->currentLevelIndex = gameProgress->storyModeLevelIndex;
    SoundManager::stopMusic();
    SoundManager::playMusic(gameProgress->storyModeMusic);
    return true;
}

// Restores index, score and music only; the level itself is fetched through getPlayModeLevel(). A
// story-mode builder is refused before anything changes.
bool KeltoProgressManager::updatePlayModeProgress() {
    if (!Registry::gameState || !hasPlayModeProgress()) return false;
    Generator* generator = runningGenerator();
    if (!generator || generator->isStoryMode()) return false;
    generator->currentLevelIndex = gameProgress->playModeLevelIndex;
    callHook(ProgressHooks::setGameScore, gameProgress->playModeScore);
    SoundManager::stopMusic();
    SoundManager::playMusic(gameProgress->playModeMusic);
    return true;
}

// Restores what updateStoryModeProgress() leaves out: the hero's state and the score. Without
// story progress, the hero and score stay as they are.
void KeltoProgressManager::setupStoryModePlayer() {
    if (!hasStoryModeProgress()) return;
    callHook(ProgressHooks::giveHeroStoryState, *gameProgress);
    callHook(ProgressHooks::setGameScore, gameProgress->storyModeScore);
}

// Hands out the record's own level, not a copy, so changes made to it also show in the record.
// Null when there is no record or no saved level.
std::shared_ptr<SavedLevel> KeltoProgressManager::getPlayModeLevel() const {
    return gameProgress ? gameProgress->playModeLevel : nullptr;
}

} // namespace kelto
