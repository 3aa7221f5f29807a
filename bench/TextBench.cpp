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

// Texts drawn on the recording backend, as a headless frame draws them.
struct TextFrame {
    engine::RecordingRenderBackend backend{{1280, 720}};
    engine::RenderContext ctx{backend};
    void draw(engine::TextBlock& t, const engine::RectF& box) {
        ctx.beginFrame();
        ctx.drawText(t, box);
        ctx.submit();
    }
};

bool fontsOpen(benchmark::State& state) {
    std::string error;
    if (engine::FontLibrary::open(&error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// Five labels of five sizes, drawn in turn: each one after a text of another
// size, as screens mix them.
void BM_TextOfAnotherSize(benchmark::State& state) {
    if (!fontsOpen(state)) return;
    TextFrame frame;
    const char* texts[] = {"触手高原のぬし", "オーバーシア", "WARNING > WARNING", "ステージクリア！", "Level Up!"};
    int i = 0;
    for (auto _ : state) {
        engine::TextBlock t(texts[i % 5], engine::TextStyle{24 + 8 * (i % 5)});
        frame.draw(t, {0, 0, 1280, 200});
        ++i;
    }
}
BENCHMARK(BM_TextOfAnotherSize)->Unit(benchmark::kMicrosecond);

void BM_TextCounter(benchmark::State& state) {
    if (!fontsOpen(state)) return;
    TextFrame frame;
    engine::TextBlock t("", engine::TextStyle{32});
    int i = 0;
    for (auto _ : state) {
        t.setText("撃破 " + std::to_string(i++));
        frame.draw(t, {0, 0, 400, 60});
    }
}
BENCHMARK(BM_TextCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
