// The browser side of Platform.h, and the calls the page makes into the game.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebBackend.h"
#include "engine/storage/StoreWriter.h"

namespace engine::platform {
namespace {

// The page script (engine/platform/web/pre.js) mounts the browser's storage
// here and fills it from there before the game starts.
constexpr const char* kSaveFolder = "/save";

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finish;
    double nextDue = 0;  // ms on the page clock; 0: run the next tick
    bool hidden = false;
    bool firstFrameTold = false;
};
Loop& loop() {
    static Loop l;
    return l;
}

bool pageHidden() {
    EmscriptenVisibilityChangeEvent v;
    return emscripten_get_visibility_status(&v) == EMSCRIPTEN_RESULT_SUCCESS && v.hidden;
}

// Whether this animation frame should run a game frame. The page's frames
// come at the display's rate (60, 90, 120 Hz...); the game's target rate
// (60 or 30) picks among them, on average exactly, never by waiting.
bool due(double now) {
    Loop& l = loop();
    int fps = Time::targetFrameRate();
    if (fps <= 0) return true;  // the platform default: every frame of the page
    const double interval = 1000.0 / fps;
    // A quarter frame of slack absorbs the jitter of the page's clock.
    if (l.nextDue > 0 && now < l.nextDue - interval * 0.25) return false;
    // Late by more than a frame (a stall): start counting from now.
    l.nextDue = (l.nextDue > 0 && now - l.nextDue < interval) ? l.nextDue + interval : now + interval;
    return true;
}

void tick() {
    Loop& l = loop();
    if (pageHidden()) {
        // A hidden page pauses the game: no frames, and no sound (pre.js).
        if (!l.hidden) Application::setFocused(false);
        l.hidden = true;
        return;
    }
    if (l.hidden) {
        l.hidden = false;
        l.nextDue = 0;
        if (Backend* b = Engine::backend()) b->restartClock();
        FrameStats::skipInterval();
        Application::setFocused(true);
    }
    if (!due(emscripten_get_now())) return;
    bool more = l.frame();
    if (!l.firstFrameTold) {
        l.firstFrameTold = true;
        EM_ASM({
            if (Module.mirelightFirstFrame) Module.mirelightFirstFrame();
        });
    }
    if (more) return;
    emscripten_cancel_main_loop();
    l.finish();
    EM_ASM({
        if (Module.mirelightEnded) Module.mirelightEnded();
    });
}

}  // namespace

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<WebBackend>(); }

void runMainLoop(std::function<bool()> frame, std::function<void()> finish) {
    loop().frame = std::move(frame);
    loop().finish = std::move(finish);
    // fps 0: the page's animation frames; simulate_infinite_loop: main's
    // stack is kept and this call never returns.
    emscripten_set_main_loop(tick, 0, 1);
}

std::string defaultDataFolder() { return kSaveFolder; }

int workerThreads() { return 1; }

bool hasThreads() { return false; }

void runSoon(void (*fn)()) {
    emscripten_async_call([](void* f) { reinterpret_cast<void (*)()>(f)(); }, reinterpret_cast<void*>(fn), 0);
}

void yieldToGameThread() {}

bool lockDataFolder(const std::string&, std::string*) { return true; }
void unlockDataFolder() {}

bool canQuit() { return false; }

void yieldToOtherThreads() {}

}  // namespace engine::platform

// The report of the running game as JSON text (the page's mirelight.report()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mirelight_report_json() {
    static std::string text;
    text = engine::Report::build().dump();
    return text.c_str();
}

// The page was hidden or shown (visibilitychange, pagehide, freeze): no
// frame may come while it is hidden, and a phone may discard it any moment,
// so the game hears of it now and its saves go out at once.
extern "C" EMSCRIPTEN_KEEPALIVE void mirelight_page_visibility(int visible) {
    engine::Application::setInBackground(visible == 0);
    engine::StoreWriter::flush();
}

// Starts the report's frame times afresh (a measurement's first frame).
extern "C" EMSCRIPTEN_KEEPALIVE void mirelight_frame_stats_clear() { engine::FrameStats::clear(); }
#endif
