// The game screen's own turn engine: one whole turn on a board of twenty
// monsters of mixed kinds (the hero's move, every monster's turn through the
// torch list, and the close with its upkeep walk, turn list, display sort and
// checks), every move run to its end in quick play; logic only, no drawing.
// Medians: run with --benchmark_filter=GameTurn --benchmark_repetitions=9.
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

/// A mixed board on a game screen whose turn engine runs it, the hero holding the torch.
struct EngineBoard {
    std::shared_ptr<GameState> game = std::make_shared<GameState>();
    std::shared_ptr<Player> hero;

    explicit EngineBoard(uint64_t seed) {
        Registry::gameState = game;
        game->level = std::make_shared<Level>();
        game->level->fillMatrixWithNewTiles();
        hero = testboard::buildMixedBoard(*game->level, seed);
        hero->hp = hero->maxHp = 1000;
        hero->checkSleepingActors();
        game->addMonstersToTurnList();
        game->addTorch(hero);
    }
    ~EngineBoard() {
        plat::Tweener::reset();
        game->level->cleanUp();
        Registry::gameState.reset();
    }
    bool settled() const {
        return game->torchHolders.size() == 1 && game->torchHolders.front() == hero && game->level->listOfMovers.empty();
    }
};

void GameTurnWithTwentyMonsters(benchmark::State& state) {
    if (!testboard::loadAtlasesOnce(KELTO_DATA_DIR)) return state.SkipWithError("no generated atlases");
    runStartupPass();
    QuickPlay quick;
    Service<MoveTiming>::set(&quick);
    uint64_t seed = 1;
    auto board = std::make_unique<EngineBoard>(seed);
    long turns = 0;
    for (auto _ : state) {
        auto move = testboard::chooseHeroMove(*board->hero, *board->game->level);
        if (move) board->hero->handleClick(ClickInfo{*move, TiltedDirection::TN});
        else board->hero->outOfMoves();
        for (int frames = 0; !board->settled() && frames < 600; ++frames) plat::Tweener::advance(1.0 / 60.0);
        benchmark::DoNotOptimize(board->game->torchHolders.size());
        // A fresh board every ten turns keeps about twenty monsters on it.
        if (++turns % 10 == 0 || !board->settled() || testboard::TurnRunner::heroDefeated(*board->game->level)) {
            state.PauseTiming();
            board.reset();
            board = std::make_unique<EngineBoard>(++seed);
            state.ResumeTiming();
        }
    }
    state.counters["monsters"] = static_cast<double>(testboard::mixedBoardKinds().size());
    board.reset();
    Service<MoveTiming>::set(nullptr);
}
BENCHMARK(GameTurnWithTwentyMonsters)->Unit(benchmark::kMicrosecond);

} // namespace
