// The records screen and the found-notes grid: building the records screen
// from a stored lifetime record, and rebuilding one page of the grid.
// Medians: run with --benchmark_filter=Screens --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchRuntime.h"
#include "TestBoard.h"
#include "core/Registry.h"
#include "plat/Runtime.h"
#include "plat/Storage.h"
#include "progress/SavedClasses.h"
#include "save/MetaGameManager.h"
#include "shell/StartupPass.h"
#include "states/NoteListState.h"
#include "states/RecordsState.h"

using namespace kelto;

namespace {

/// The generated art, a headless runtime (one other benchmarks started, or one of its own) and a stored
/// lifetime record with a played ladder and 60 found notes, spread over the three pages.
bool screensReady() {
    static const bool ok = bench::headlessGameRuntime() && (runStartupPass(), true);
    if (!ok) return false;
    plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
    auto& meta = MetaGameManager::getInstance();
    MetaGameObject& record = meta.newMetaGameInformation();
    record.setLevel(12);
    record.setXP(72);
    for (int i = 0; i < 9; ++i) record.addWin();
    record.addLoss();
    record.setHighScoreMaster(260);
    for (int n = 0; n < 100; n += 5) record.addNoteIndex(n);
    for (int n = 1; n < 100; n += 3) record.addNoteIndex(n);
    meta.saveMetaGameData();
    return true;
}

void ScreensBuildRecords(benchmark::State& state) {
    if (!screensReady()) return state.SkipWithError("no generated atlases or no headless runtime");
    for (auto _ : state) {
        auto screen = std::make_shared<RecordsState>();
        benchmark::DoNotOptimize(screen->numChildren());
        state.PauseTiming();
        screen->dispose();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ScreensBuildRecords)->Unit(benchmark::kMicrosecond);

void ScreensRebuildGridPage(benchmark::State& state) {
    if (!screensReady()) return state.SkipWithError("no generated atlases or no headless runtime");
    auto grid = std::make_shared<NoteListState>();
    for (auto _ : state) {
        grid->nextPagePressed();
        benchmark::DoNotOptimize(grid->grid->numChildren());
    }
    grid->dispose();
}
BENCHMARK(ScreensRebuildGridPage)->Unit(benchmark::kMicrosecond);

} // namespace
