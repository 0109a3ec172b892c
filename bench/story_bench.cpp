// The story builder: one level of each story index built as a level change
// builds it (the builder's three steps: the board, its script, the index's
// music, HUD steps, grants and note), and the same with the board's floor and
// walls drawn, as the game screen draws it next.
// Medians: run with --benchmark_filter=Story --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <memory>

#include "TestBoard.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "states/GameState.h"
#include "world/Cutscene.h"

using namespace kelto;

namespace {

void buildStoryIndex(benchmark::State& state, bool draw) {
    if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return state.SkipWithError("no generated atlases");
    const int index = static_cast<int>(state.range(0));
    Registry::difficulty = Configuration::STORY;
    Registry::tutorialInStory = true;
    // The lifetime flags are set already, so no build writes the record.
    MetaGameObject& record = MetaGameManager::getInstance().newMetaGameInformation();
    record.setHasPlayedStoryMode();
    Registry::tutorialInStory = index == 3 || index == 4;
    plat::Random::seed(1);
    Registry::gameState = std::make_shared<GameState>();
    auto generator = std::make_shared<StoryModeGenerator>();
    Registry::gameState->generator = generator;
    for (auto _ : state) {
        generator->currentLevelIndex = index - 1;
        generator->preCreateLevel();
        auto level = generator->createLevel();
        generator->postCreateLevel();
        if (draw) {
            level->drawTiles(true);
            level->drawTheWalls();
        }
        benchmark::DoNotOptimize(level->listOfLandTiles.size());
        state.PauseTiming();
        Registry::gameState->listOfUpkeepables.clear();
        Registry::cutscene.reset();
        plat::Tweener::reset();
        state.ResumeTiming();
    }
    generator->script.reset();
    Registry::gameState->generator.reset();
    Registry::gameState.reset();
    Registry::tutorialInStory = false;
    MetaGameManager::getInstance().resetForTest();
}

void StoryIndexBuild(benchmark::State& s) { buildStoryIndex(s, false); }
void StoryIndexBuildAndDraw(benchmark::State& s) { buildStoryIndex(s, true); }
BENCHMARK(StoryIndexBuild)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoryIndexBuildAndDraw)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

} // namespace
