// A settled push chain: five actors in a line on floe, the first bumped, run
// until every move has stopped (logic only: quick-play timing, no drawing; the
// board is built outside the timing).
// Median: run with --benchmark_filter=PushChain --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include "actors/Actor.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "plat/Runtime.h"
#include "plat/Tween.h"
#include "progress/SavedClasses.h"
#include "services/MoveTiming.h"
#include "services/Service.h"
#include "states/GameState.h"
#include "terrain/Floe.h"
#include "terrain/Terrain.h"
#include "world/TileLocator.h"

using namespace kelto;

namespace {

struct QuickPlay final : MoveTiming {
    bool animationMode() const override { return false; }
};

void PushChainOnFloe(benchmark::State& state) {
    registerSavedClasses();
    TileLocator::initNeighbors();
    QuickPlay quick;
    Service<MoveTiming>::set(&quick);
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_shared<GameState>();
        Registry::gameState = game;
        game->level = std::make_shared<Level>();
        Level& level = *game->level;
        level.fillMatrixWithNewTiles();
        // Land at 0 and 12; floe on the water between; rats on 1 to 5.
        level.getTileByCoordinates(0, 5)->setIfTile(true);
        level.getTileByCoordinates(12, 5)->setIfTile(true);
        for (int x = 1; x < 12; ++x) {
            auto t = level.getTileByCoordinates(x, 5);
            auto floe = Terrain::create<Floe>();
            floe->setTile(t);
            t->floe = floe;
            level.add(floe, false);
        }
        std::vector<std::shared_ptr<Monster>> rats;
        for (int x = 1; x <= 5; ++x) {
            auto rat = std::make_shared<Monster>(ActorType::Rat, nullptr);
            rat->hp = 1;
            rat->initializeTile(level.getTileByCoordinates(x, 5));
            rat->adjustBitmap();
            level.listOfActors.push_back(rat);
            rats.push_back(rat);
        }
        state.ResumeTiming();
        game->addTorch(rats.front());
        rats.front()->getAttacked(Direction::E);
        while (!level.listOfMovers.empty() || !game->torchHolders.empty()) plat::Tweener::advance(1.0 / 60.0);
        benchmark::DoNotOptimize(level.getTileByCoordinates(11, 5)->getActor());
        state.PauseTiming();
        plat::Tweener::reset();
        Registry::gameState.reset();
        state.ResumeTiming();
    }
    Service<MoveTiming>::set(nullptr);
}
BENCHMARK(PushChainOnFloe)->Unit(benchmark::kMicrosecond);

} // namespace
