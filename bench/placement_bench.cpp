// Level building's board checks: the reachability test on a full 30 x 25 board of land, and placing
// 20 monsters on a play-sized island. Medians: --benchmark_filter=Placement --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <memory>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Services.h"
#include "progress/SavedClasses.h"
#include "states/GameState.h"
#include "world/TileLocator.h"

using namespace kelto;

namespace {

/// A running game whose level is a new board, every tile of the rectangle made land.
std::shared_ptr<Level> landBoard(int x0, int y0, int x1, int y1) {
    registerSavedClasses();
    TileLocator::initNeighbors();
    if (!Registry::gameState) Registry::gameState = std::make_shared<GameState>();
    auto level = std::make_shared<Level>();
    Registry::gameState->level = level;
    level->fillMatrixWithNewTiles();
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) level->getTileByCoordinates(x, y)->setIfTile(true);
    return level;
}

void PlacementIsBlockedFullBoard(benchmark::State& state) {
    Registry::difficulty = Configuration::NORMAL;
    auto level = landBoard(0, 0, 29, 24);
    for (auto _ : state) {
        benchmark::DoNotOptimize(level->isBlocked());
        state.PauseTiming();
        for (auto& column : level->matrixOfTiles)
            for (auto& t : column) t->hasBeenTraversed = false;
        state.ResumeTiming();
    }
    Registry::gameState->level.reset();
}
BENCHMARK(PlacementIsBlockedFullBoard)->Unit(benchmark::kMicrosecond);

void PlacementTwentyMonsters(benchmark::State& state) {
    plat::Random::seed(3);
    for (auto _ : state) {
        state.PauseTiming();
        auto level = landBoard(2, 2, 20, 12);
        state.ResumeTiming();
        level->addActorsOfType(ActorType::Rat, 20);
        benchmark::DoNotOptimize(level->listOfMonsters.size());
        state.PauseTiming();
        level->cleanUp();
        Registry::gameState->listOfUpkeepables.clear();
        Registry::gameState->level.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PlacementTwentyMonsters)->Unit(benchmark::kMicrosecond);

} // namespace
