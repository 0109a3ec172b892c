// Play mode on the real shell and game screen, headless and undrawn: the
// hub's Play tap to the first frame of level 1, the level-end tap to the first
// frame of the next level, one frame of the win overlay's logic once its
// confetti is at its thickest, and the capture of a play game with the size
// of the record it stores.
// Medians: run with --benchmark_filter=Play --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchRuntime.h"
#include "TestBoard.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Generator.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "progress/SavedClasses.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "shell/Kelto.h"
#include "shell/StartupPass.h"
#include "states/GameEndStates.h"
#include "states/GameState.h"
#include "states/LevelEndState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"

using namespace kelto;

namespace {

using bench::logicFrame;

/// The real root on a headless runtime with memory stores and a placed lifetime record at ladder
/// level 5 (ranked games on Normal); none when the runtime or the data is missing.
std::shared_ptr<Kelto> playRoot() {
    if (!bench::headlessGameRuntime()) return nullptr;
    plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
    plat::Tweener::reset();
    Registry::resetAll();
    runStartupPass();
    MetaGameObject& record = MetaGameManager::getInstance().newMetaGameInformation();
    record.setLevel(5);
    record.flagPlacementTestAsTaken();
    record.setHasPlayedStoryMode();
    MetaGameManager::getInstance().saveMetaGameData();
    KeltoProgressManager::getInstance().resetForTest();
    plat::Random::seed(1);
    auto& display = plat::Runtime::get().display();
    display.setLogicalSize(320, 480);
    display.start();
    auto root = std::make_shared<Kelto>();
    display.stage().addChild(root);
    Registry::KELTOMAIN = root.get();
    return root;
}

void endPlay(const std::shared_ptr<Kelto>& root) {
    auto& display = plat::Runtime::get().display();
    if (Registry::gameState) Registry::gameState->destroy();
    root->removeFromParent(true);
    Registry::resetAll();
    plat::Tweener::reset();
    display.scheduler().purge();
    display.stop();
    MetaGameManager::getInstance().resetForTest();
    KeltoProgressManager::getInstance().resetForTest();
}

/// A ranked game started as the hub starts it, its welcome note closed.
void startRanked() {
    auto hub = std::make_shared<PlayHubState>();
    Registry::KELTOMAIN->switchState(hub, true);
    hub->playGameButtonClicked();
    if (auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState)) note->exit();
}

void PlayHubTapToFirstFrame(benchmark::State& state) {
    const auto root = playRoot();
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    for (auto _ : state) {
        state.PauseTiming();
        auto hub = std::make_shared<PlayHubState>();
        root->switchState(hub, true);
        state.ResumeTiming();
        hub->playGameButtonClicked();
        logicFrame();
        benchmark::DoNotOptimize(Registry::gameState->generator->currentLevelIndex);
    }
    endPlay(root);
}

void PlayLevelEndTapToFirstFrame(benchmark::State& state) {
    const auto root = playRoot();
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    startRanked();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh game now and then keeps the levels among the first ten.
        if (Registry::gameState->generator->currentLevelIndex >= 10) startRanked();
        Registry::player->advanceToNextLevel();
        auto end = std::dynamic_pointer_cast<LevelEndState>(Registry::currentState);
        state.ResumeTiming();
        end->continueClicked();
        logicFrame();
        benchmark::DoNotOptimize(Registry::gameState->generator->currentLevelIndex);
    }
    endPlay(root);
}

void PlayWinOverlayFrame(benchmark::State& state) {
    const auto root = playRoot();
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    startRanked();
    GameState& game = *Registry::gameState;
    game.score->totalPoints = game.currentGameScoreGoal - 1;
    game.score->addKill();
    // The win line's wait, then the overlay until its first pieces land: the most confetti it holds.
    for (int i = 0; i < 60 * 15; ++i) logicFrame();
    auto win = std::dynamic_pointer_cast<GameWinState>(Registry::currentState);
    if (!win) return state.SkipWithError("no win overlay");
    std::size_t most = 0;
    for (auto _ : state) {
        logicFrame();
        most = std::max(most, win->confetti.size());
    }
    state.counters["confetti"] = static_cast<double>(most);
    endPlay(root);
}

void PlayCaptureGame(benchmark::State& state) {
    const auto root = playRoot();
    if (!root) return state.SkipWithError("no generated atlases or no runtime");
    startRanked();
    Registry::player->advanceToNextLevel();
    std::dynamic_pointer_cast<LevelEndState>(Registry::currentState)->continueClicked();
    for (auto _ : state) benchmark::DoNotOptimize(KeltoProgressManager::getInstance().captureAndSaveGameProgress());
    const auto stored = plat::LocalStore::load("KELTOGAMEPROGRESS");
    state.counters["bytes"] = stored ? static_cast<double>(stored->size()) : 0.0;
    endPlay(root);
}

BENCHMARK(PlayHubTapToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PlayLevelEndTapToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PlayWinOverlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(PlayCaptureGame)->Unit(benchmark::kMillisecond);

} // namespace
