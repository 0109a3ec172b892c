// One whole turn on a board of twenty monsters of mixed kinds: the hero's move, every monster's turn
// and the upkeep that closes the turn, with every move run to its end in quick play (logic only, no
// drawing; a board is built, and built again every ten turns and after a defeat, outside the timing).
// Median: run with --benchmark_filter=MonsterTurn --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <memory>

#include "MonsterBoard.h"
#include "TestBoard.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "services/MoveTiming.h"
#include "services/Service.h"
#include "shell/StartupPass.h"
#include "states/GameState.h"

using namespace kelto;

namespace {

struct QuickPlay final : MoveTiming {
    bool animationMode() const override { return false; }
};

/// A mixed board with its turn runner, the hero holding the torch.
struct Board {
    std::shared_ptr<GameState> game = std::make_shared<GameState>();
    std::unique_ptr<testboard::TurnRunner> runner;
    std::shared_ptr<Player> hero;

    explicit Board(uint64_t seed) {
        Registry::gameState = game;
        game->level = std::make_shared<Level>();
        game->level->fillMatrixWithNewTiles();
        runner = std::make_unique<testboard::TurnRunner>(*game);
        hero = testboard::buildMixedBoard(*game->level, seed);
        hero->hp = hero->maxHp = 1000;
        hero->checkSleepingActors();
        runner->fill();
        game->addTorch(hero);
    }
    ~Board() {
        plat::Tweener::reset();
        runner.reset();
        game->level->cleanUp();
        Registry::gameState.reset();
    }
    bool heroHoldsTheTorch() const {
        return game->torchHolders.size() == 1 && game->torchHolders.front() == hero && game->level->listOfMovers.empty();
    }
};

void MonsterTurnOnAMixedBoard(benchmark::State& state) {
    if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return state.SkipWithError("no generated atlases");
    runStartupPass();
    QuickPlay quick;
    Service<MoveTiming>::set(&quick);
    uint64_t seed = 1;
    auto board = std::make_unique<Board>(seed);
    for (auto _ : state) {
        auto move = testboard::chooseHeroMove(*board->hero, *board->game->level);
        if (move) board->hero->handleClick(ClickInfo{*move, TiltedDirection::TN});
        else board->hero->outOfMoves();
        for (int frames = 0; !board->heroHoldsTheTorch() && frames < 600; ++frames) plat::Tweener::advance(1.0 / 60.0);
        benchmark::DoNotOptimize(board->runner->turns);

        // A fresh board every ten turns keeps about twenty monsters on it.
        if (!board->heroHoldsTheTorch() || testboard::TurnRunner::heroDefeated(*board->game->level) ||
            board->runner->turns >= 10) {
            state.PauseTiming();
            board.reset();
            board = std::make_unique<Board>(++seed);
            state.ResumeTiming();
        }
    }
    state.counters["boards"] = static_cast<double>(seed);
    state.counters["monsters"] = static_cast<double>(testboard::mixedBoardKinds().size());
    board.reset();
    Service<MoveTiming>::set(nullptr);
}
BENCHMARK(MonsterTurnOnAMixedBoard)->Unit(benchmark::kMicrosecond);

} // namespace
