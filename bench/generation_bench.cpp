// The level builders: one play-mode level per difficulty and one for a fixed
// load of monsters, the rebuilds of blocked boards included, with the share of
// levels that needed one; and each debug package built on a new level.
// Medians: run with --benchmark_filter=Generation --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "FixedMixGenerator.h"
#include "TestBoard.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/DebugLevelGenerator.h"
#include "generation/DebugLevelPackageManager.h"
#include "generation/DifficultyGenerators.h"
#include "levels/Level.h"
#include "plat/Services.h"
#include "shell/StartupPass.h"
#include "states/GameState.h"

using namespace kelto;

namespace {

bool atlasesReady() { return testboard::loadAtlasesOnce(KELTO_DATA_DIR); }

/// Levels built by the generator again and again, with the share that needed a rebuild: levels 1
/// to wrapAfter of a game when wrapAfter is above 0, else ever deeper levels.
void buildLevels(benchmark::State& state, int difficulty, const std::shared_ptr<PlayModeGenerator>& generator,
                 int wrapAfter) {
    Registry::difficulty = difficulty;
    plat::Random::seed(1);
    Registry::gameState = std::make_shared<GameState>();
    Registry::gameState->generator = generator;
    long levels = 0;
    for (auto _ : state) {
        if (wrapAfter > 0 && generator->currentLevelIndex == wrapAfter) generator->currentLevelIndex = 0;
        auto level = generator->createLevel();
        benchmark::DoNotOptimize(level->listOfActors.size());
        state.PauseTiming();
        Registry::gameState->listOfUpkeepables.clear();
        ++levels;
        state.ResumeTiming();
    }
    state.counters["rebuilds/level"] = static_cast<double>(generator->droppedBoards) / static_cast<double>(levels);
    Registry::gameState->generator.reset();
    Registry::gameState.reset();
    Registry::difficulty = Configuration::STORY;
}

/// Levels 1 to 10 of a game, again and again: the tables and the strip grow with the level.
template <class G>
void playLevels(benchmark::State& state, int difficulty) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    buildLevels(state, difficulty, std::make_shared<G>(), 10);
}

void GenerationEasyLevel(benchmark::State& s) { playLevels<EasyDifficultyGenerator>(s, Configuration::EASY); }
void GenerationNormalLevel(benchmark::State& s) { playLevels<NormalDifficultyGenerator>(s, Configuration::NORMAL); }
void GenerationHardLevel(benchmark::State& s) { playLevels<HardDifficultyGenerator>(s, Configuration::HARD); }
void GenerationMasterLevel(benchmark::State& s) { playLevels<MasterDifficultyGenerator>(s, Configuration::MASTER); }
void GenerationMadnessLevel(benchmark::State& s) { playLevels<MadnessDifficultyGenerator>(s, Configuration::MADNESS); }
BENCHMARK(GenerationEasyLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerationNormalLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerationHardLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerationMasterLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerationMadnessLevel)->Unit(benchmark::kMillisecond);

/// A level built for a fixed load of monsters, two rats to each bat, rebuilds included.
void GenerationLoad(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    runStartupPass();
    const int load = static_cast<int>(state.range(0));
    buildLevels(state, Configuration::NORMAL,
                std::make_shared<testboard::FixedMixGenerator>(std::vector<std::pair<ActorType, int>>{
                    {ActorType::Rat, load - load / 3}, {ActorType::Bat, load / 3}}),
                0);
}
BENCHMARK(GenerationLoad)->Arg(5)->Arg(8)->Arg(11)->Arg(15)->Arg(44)->Unit(benchmark::kMillisecond);

void GenerationDebugPackage(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    Registry::difficulty = Configuration::DEBUG;
    auto& manager = DebugLevelPackageManager::getInstance();
    manager.selectDebugLevelPackage(static_cast<int>(state.range(0)));
    Registry::gameState = std::make_shared<GameState>();
    auto generator = std::make_shared<DebugLevelGenerator>();
    Registry::gameState->generator = generator;
    for (auto _ : state) {
        auto level = generator->createLevel();
        benchmark::DoNotOptimize(level->listOfActors.size());
        state.PauseTiming();
        Registry::gameState->listOfUpkeepables.clear();
        state.ResumeTiming();
    }
    manager.selectDebugLevelPackage(DebugLevelPackageManager::kSelectedAtStart);
    Registry::gameState->generator.reset();
    Registry::gameState.reset();
    Registry::difficulty = Configuration::STORY;
}
BENCHMARK(GenerationDebugPackage)->DenseRange(0, 58)->Unit(benchmark::kMicrosecond);

} // namespace
