#include <benchmark/benchmark.h>

#include "engine/core/Math.h"

static void BM_Rotate(benchmark::State& state) {
    engine::Vec2 v{1, 0};
    for (auto _ : state) {
        v = engine::math::rotate(v, 1.0f);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Rotate);
