#include "progress/KeltoProgressManager.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "levels/Level.h"
#include "progress/ProgressHooks.h"
#include "save/RecordStore.h"
#include "services/RunningGame.h"
#include "services/Service.h"
#include "sound/SoundManager.h"

namespace kelto {

namespace {

Generator* runningGenerator() { return Service<RunningGame>::get().currentGenerator(); }
ProgressHooks& hooks() { return Service<ProgressHooks>::get(); }

} // namespace

ProgressHooks& ProgressHooks::noGame() {
    struct None final : ProgressHooks {
        std::optional<StoryHeroState> storyHero() const override { return std::nullopt; }
        std::shared_ptr<SavedScore> gameScore() const override { return nullptr; }
        void disarmHeroSpell() override {}
        void giveHeroStoryState(const KeltoProgressObject&) override {}
        void setGameScore(std::shared_ptr<SavedScore>) override {}
    };
    static None none;
    return none;
}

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
    if (!gameProgress && (!loadFirst || !loadGameProgress())) newGameProgress();

    if (Registry::difficulty == Configuration::TUTORIAL) return false;
    const RunningGame& game = Service<RunningGame>::get();
    if (!game.mayCaptureProgress()) return false;
    Generator* generator = game.currentGenerator();
    if (!generator) return false;

    const std::string music = SoundManager::getCurrentlyPlayingMusic();
    if (generator->isStoryMode()) {
        gameProgress->setStoryModeMembers(generator->currentLevelIndex, hooks().storyHero(), hooks().gameScore(),
                                          music);
    } else {
        hooks().disarmHeroSpell();
        gameProgress->setPlayModeMembers(generator->currentLevelIndex, game.currentLevel(), Registry::difficulty,
                                         hooks().gameScore(), music);
    }
    return true;
}

bool KeltoProgressManager::captureAndSaveGameProgress() { return captureGameProgress() && saveGameProgress(); }

void KeltoProgressManager::wipeProgress() {
    newGameProgress();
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
    return gameProgress ? gameProgress->playModeLevel : nullptr;
}

} // namespace kelto
