// Frames that save against frames that do not: 600 frames of a stage with
// 600 enemies around the player, saving nothing, the coins every frame, or a
// whole safe point of the run every frame; the writer in the background (as
// the game runs) or inline on the game thread (the write and its flush to the
// disk inside the frame, as before). Wall time per frame, the save included:
// a flush to the disk waits on the device, not on the CPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/RunRecord.h"
#include "Core/RunSnapshot.h"
#include "Core/Wallet.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreWriter.h"

using namespace Quillbrook::Mirelight;

namespace {

enum Saves { kNone = 0, kCoins = 1, kSafePoint = 2 };

void BM_FramesWhileSaving(benchmark::State& state) {
    const auto what = static_cast<Saves>(state.range(0));
    const bool background = state.range(1) != 0;
    std::string err;
    if (!bench_support::startStage1("mirelight-save-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    engine::StoreWriter::setBackground(background);
    GameManager& gm = bench_support::quietRun();
    bench_support::spawnAround(gm, 600, 6, 16);
    engine::Engine::runFrames(10);

    std::vector<double> wall;
    const auto before = engine::StoreWriter::figures();
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::Engine::runFrame();
        if (what == kCoins) {
            Wallet::Money = 1000 + (++i % 2);
            Wallet::SaveMoney();
        } else if (what == kSafePoint) {
            RunRecord::WriteSafePoint(RunSnapshot::Take(gm, Wallet::RunCoins));
        }
        wall.push_back(bench_support::ms(std::chrono::steady_clock::now() - t0));
    }
    const auto figures = engine::StoreWriter::figures();
    engine::StoreWriter::flush();
    engine::StoreWriter::setBackground(true);
    engine::Engine::shutdown();

    bench_support::reportFrames(state, wall, "wall_");
    state.counters["writes"] = static_cast<double>(figures.written - before.written);
    state.counters["superseded"] = static_cast<double>(figures.superseded - before.superseded);
    const char* names[] = {"no saves", "the coins every frame", "a safe point every frame"};
    std::printf("%s, writer %s: wall per frame median %.3f ms, p95 %.3f, p99 %.3f, max %.3f\n", names[what],
                background ? "in the background" : "inline", bench_support::percentile(wall, 0.5),
                bench_support::percentile(wall, 0.95), bench_support::percentile(wall, 0.99),
                bench_support::percentile(wall, 1.0));
}

}  // namespace

BENCHMARK(BM_FramesWhileSaving)
    ->ArgsProduct({{kNone, kCoins, kSafePoint}, {1, 0}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
