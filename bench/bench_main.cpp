// One entry point for every benchmark file.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
