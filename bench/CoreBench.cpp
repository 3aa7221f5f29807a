#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

static void BM_Rotate(benchmark::State& state) {
    engine::Vec2 v{1, 0};
    for (auto _ : state) {
        v = engine::math::rotate(v, 1.0f);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Rotate);

// A script that plugs in 100,000 pads in one frame and pulls them all out:
// connecting a pad must not cost more the more pads there are.
static void BM_ScriptPadConnects(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += "0 pad connect Pad " + std::to_string(i) + "\n";
    text += "1 pad disconnect\n";
    engine::InputScript script;
    std::string error;
    if (!script.parse(text, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        script.apply(0);
        benchmark::DoNotOptimize(engine::Input::joystickNames().size());
        script.apply(1);
    }
    engine::Input::reset();
}
BENCHMARK(BM_ScriptPadConnects)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
