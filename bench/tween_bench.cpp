// Cost of one tween step with many tweens running, and of starting many at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plat/Display.h"
#include "plat/Tween.h"

namespace {

std::vector<std::shared_ptr<plat::Quad>> makeQuads(int n) {
    std::vector<std::shared_ptr<plat::Quad>> quads;
    quads.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) quads.push_back(std::make_shared<plat::Quad>(10.0f, 10.0f));
    return quads;
}

void BM_AdvancePropertyTweens(benchmark::State& state) {
    // Tweens left over from an earlier benchmark would also be stepped by advance and counted in
    // the time, so the run starts from an empty tweener.
    plat::Tweener::reset();
    const auto n = static_cast<int>(state.range(0));
    auto quads = makeQuads(n);
    for (auto& q : quads) {
        // Each step moves time on by 1/60 s, so a tween of 1e9 s would need 6e10 steps to end.
        // None finishes during the run and the load stays at n tweens.
        plat::Tweener::to(q, 1e9, {{plat::Prop::X, 100}, {plat::Prop::Alpha, 0}})->onUpdate([] {});
    }
    for (auto _ : state) plat::Tweener::advance(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * n);
    plat::Tweener::reset();
}
BENCHMARK(BM_AdvancePropertyTweens)->Arg(1000);

void BM_AdvanceSetterTweens(benchmark::State& state) {
    plat::Tweener::reset();
    const auto n = static_cast<int>(state.range(0));
    auto owner = std::make_shared<int>(0);
    double sink = 0;
    for (int i = 0; i < n; ++i) {
        // All n setters share one owner and differ only in their name, the loop index as text.
        plat::Tweener::setter(owner, std::to_string(i), 1e9, {{0.0, 1.0}, {0.0, 2.0}},
                              [&sink](const std::vector<double>& v) { sink += v[0] + v[1]; });
    }
    for (auto _ : state) plat::Tweener::advance(1.0 / 60.0);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * n);
    // The setters write to sink by reference, so they are dropped before sink goes out of scope.
    plat::Tweener::reset();
}
BENCHMARK(BM_AdvanceSetterTweens)->Arg(1000);

// Starting n tweens (each checked against the others for overwrite) and the first step.
void BM_StartTweens(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    auto quads = makeQuads(n);
    for (auto _ : state) {
        for (auto& q : quads) plat::Tweener::to(q, 1.0, {{plat::Prop::Y, 50}});
        plat::Tweener::advance(1.0 / 60.0);
        // The reset is inside the timed loop: each round must start without tweens, and its cost
        // is part of the result.
        plat::Tweener::reset();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StartTweens)->Arg(1000);

} // namespace
