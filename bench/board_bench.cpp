// The board: building and drawing a full level, sorting the display list of a
// busy board, and drawing a frame of it (with the number of draw calls).
// Medians: run with --benchmark_filter=Board --benchmark_repetitions=9.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "TestBoard.h"
#include "actors/Actor.h"
#include "core/Registry.h"
#include "effects/MapTiles.h"
#include "plat/Render.h"
#include "plat/Runtime.h"
#include "states/GameState.h"
#include "world/DisplayOrder.h"

using namespace kelto;

namespace {

bool atlasesReady() { return testboard::loadAtlasesOnce(KELTO_DATA_DIR); }

void BoardBuildAndDraw(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    testboard::Options o;
    for (auto _ : state) {
        auto level = testboard::build(o);
        // Uses the result, so the optimiser cannot treat the build as dead work.
        benchmark::DoNotOptimize(level->spriteBitmap->numChildren());
        // Only the build is timed. The old level is cleaned up and dropped from the registry
        // before the next iteration builds its own.
        state.PauseTiming();
        level->cleanUp();
        Registry::gameState->level.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BoardBuildAndDraw)->Unit(benchmark::kMillisecond);

// After a turn only a few objects have moved; after a level change everything is out of order.
void BoardSortDisplayList(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    testboard::Options o;
    o.monsters = 60;
    auto level = testboard::build(o);
    auto& board = *level->spriteBitmap;
    // The fixed seed gives the same sequence of moves in every run, so that results can be
    // compared.
    std::mt19937 rng(3);
    // Argument 0 disturbs a few children before each sort, argument 1 shuffles them all.
    const bool shuffled = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (shuffled) {
            // A shuffle from the back: with i = 5, one of the children at 0 to 5 is put at 5, and
            // the places above 5 are already settled. i stops at 1 because a single child left has
            // nowhere to go.
            for (int i = board.numChildren() - 1; i > 0; --i)
                board.setChildIndex(board.getChildAt(static_cast<int>(rng() % (i + 1))).get(), i);
        } else {
            // Sends up to three children to the end of the list; the same one may be picked twice.
            // The rest keep the order left by the previous sort.
            for (int k = 0; k < 3; ++k)
                board.setChildIndex(board.getChildAt(static_cast<int>(rng() % board.numChildren())).get(),
                                    board.numChildren() - 1);
        }
        // The disturbing stays outside the timing, so the figure is that of sortBoardChildren
        // alone.
        state.ResumeTiming();
        sortBoardChildren(board);
    }
    state.counters["children"] = board.numChildren();
    level->cleanUp();
}
BENCHMARK(BoardSortDisplayList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Draw calls a frame takes: the renderer sends consecutive leaves of one texture page (and one
/// sampling) in one call; quads share one white page.
int drawCalls(const plat::DisplayObject& o, const void*& page, bool& smooth) {
    // A hidden or fully transparent object takes its whole subtree with it and leaves page and
    // smooth alone, so it does not break a run of leaves around it.
    if (!o.visible || o.alpha() <= 0) return 0;
    if (auto* s = dynamic_cast<const plat::Sprite*>(&o)) {
        int n = 0;
        // A sprite costs nothing itself. page and smooth are references carried through the
        // recursion, so a run can go on from the last leaf of one sprite into the first leaf of
        // the next.
        for (const auto& c : s->children()) n += drawCalls(*c, page, smooth);
        return n;
    }
    const void* p = nullptr;
    bool sm = false;
    if (auto* img = dynamic_cast<const plat::Image*>(&o)) {
        if (!img->texture() || !img->texture()->page) return 0;
        p = img->texture()->page.get();
        sm = img->smoothing;
    } else if (dynamic_cast<const plat::Quad*>(&o)) {
        // Any address that no texture page can have would serve; this one is the same for every
        // quad, so neighbouring quads count as one run.
        p = &typeid(plat::Quad);
    } else {
        return 0;
    }
    // A call is counted whenever the page or the sampling changes. Leaves on pages A, A, B, A give
    // 1 + 0 + 1 + 1 = 3 calls. The callers start with a null page, so the first leaf counts.
    const int n = (p != page || sm != smooth) ? 1 : 0;
    if (std::getenv("KELTO_BENCH_TRACE")) std::fprintf(stderr, "%p %s\n", p, typeid(o).name());
    page = p;
    smooth = sm;
    return n;
}

void BoardFrame(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    auto level = testboard::build({});
    // The bounds are in the board's own coordinates and need not start at 0. With b.x = -20 the
    // board is moved to x = 20 below, which puts its left edge on the surface's edge.
    const plat::Rect b = level->spriteBitmap->getBounds(level->spriteBitmap.get());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(b.width), static_cast<int>(b.height),
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws into the surface, so the surface has to outlive it; the clean-up
    // at the end destroys the renderer first.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    plat::Stage stage(b.width, b.height);
    level->spriteBitmap->x = -b.x;
    level->spriteBitmap->y = -b.y;
    stage.addChild(level->spriteBitmap);
    for (auto _ : state) {
        plat::clearToStageColor(r, stage);
        plat::renderTree(r, stage);
        SDL_RenderPresent(r);
    }
    // Each count starts its own run, so the figures for the layers stand alone and need not add up
    // to the one for the stage. They are taken after the loop and cost no measured time.
    auto calls = [](const plat::DisplayObject& o) {
        const void* page = nullptr;
        bool smooth = false;
        return drawCalls(o, page, smooth);
    };
    state.counters["draws"] = calls(stage);
    state.counters["floorDraws"] = calls(*level->mapTiles->sprite);
    state.counters["wallDraws"] = calls(*level->wallLayer()->sprite);
    state.counters["waterDraws"] = calls(*level->waterLayer()->sprite);
    state.counters["children"] = level->spriteBitmap->numChildren();
    // The stage lets go of the board before the level is cleaned up, as the stage itself lives
    // until the function returns.
    stage.removeChildren();
    level->cleanUp();
    plat::destroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BoardFrame)->Unit(benchmark::kMillisecond);

// The frame a player sees: a 360 x 640 window over the 320 x 568 stage, the board centred on the hero.
void BoardFrameInView(benchmark::State& state) {
    if (!atlasesReady()) return state.SkipWithError("no generated atlases");
    auto level = testboard::build({});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // Stretches the stage to the window: 360 / 320 = 1.125 across and 640 / 568, about 1.127,
    // down.
    SDL_RenderSetScale(r, 360.0f / 320.0f, 640.0f / 568.0f);
    plat::Stage stage(320, 568);
    // The first actor is taken as the hero, so the list must not be empty and the hero must lead
    // it.
    auto hero = level->listOfActors.front()->sprite();
    // 160 and 284 are half the stage's sides. A hero at x = 500 on the board moves the board to
    // -340, and 500 - 340 = 160 is the middle.
    level->spriteBitmap->x = 160 - hero->x;
    level->spriteBitmap->y = 284 - hero->y;
    stage.addChild(level->spriteBitmap);
    for (auto _ : state) {
        plat::clearToStageColor(r, stage);
        plat::renderTree(r, stage);
        SDL_RenderPresent(r);
    }
    stage.removeChildren();
    level->cleanUp();
    plat::destroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BoardFrameInView)->Unit(benchmark::kMillisecond);

} // namespace
