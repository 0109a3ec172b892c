// Entry of the benchmark binary; each bench_*.cpp / *_bench.cpp registers its own cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
