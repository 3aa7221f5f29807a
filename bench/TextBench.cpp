// Text costs outside any scene: a label laid out and placed at a size of its
// own after texts of other sizes (what a cut-in or a window that opens does),
// and a label whose digits change every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextBlock.h"

namespace {

// Five labels of five sizes, drawn in turn: each one after a text of another
// size, as screens mix them.
void BM_TextOfAnotherSize(benchmark::State& state) {
    std::string error;
    if (!engine::FontLibrary::open(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::RecordingRenderBackend backend({1280, 720});
    engine::RenderContext ctx(backend);
    const char* texts[] = {"触手高原のぬし", "オーバーシア", "WARNING > WARNING", "ステージクリア！", "Level Up!"};
    int i = 0;
    for (auto _ : state) {
        engine::TextBlock t(texts[i % 5], engine::TextStyle{24 + 8 * (i % 5)});
        ctx.beginFrame();
        ctx.drawText(t, {0, 0, 1280, 200});
        ctx.submit();
        ++i;
    }
}
BENCHMARK(BM_TextOfAnotherSize)->Unit(benchmark::kMicrosecond);

void BM_TextCounter(benchmark::State& state) {
    std::string error;
    if (!engine::FontLibrary::open(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::RecordingRenderBackend backend({1280, 720});
    engine::RenderContext ctx(backend);
    engine::TextBlock t("", engine::TextStyle{32});
    int i = 0;
    for (auto _ : state) {
        t.setText("撃破 " + std::to_string(i++));
        ctx.beginFrame();
        ctx.drawText(t, {0, 0, 400, 60});
        ctx.submit();
    }
}
BENCHMARK(BM_TextCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
