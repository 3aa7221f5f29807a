#ifdef __EMSCRIPTEN__
#include "engine/platform/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITargets.h"

namespace engine {
namespace {

// Browsers report pads of a known layout with the "standard" mapping (W3C
// Gamepad): the same buttons for every maker. SDL has no entry for them, so
// this one stands for every pad the browser knows.
constexpr const char* kStandardPad =
    "default,Standard gamepad,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,lefttrigger:b6,"
    "righttrigger:b7,back:b8,start:b9,leftstick:b10,rightstick:b11,dpup:b12,dpdown:b13,dpleft:b14,"
    "dpright:b15,guide:b16,leftx:a0,lefty:a1,rightx:a2,righty:a3,";

// The page's safe-area insets in CSS pixels (left, top, right, bottom), read
// through the probe that the page script keeps (see engine/platform/web/pre.js).
EM_JS(void, web_safe_area, (float* out), {
    var a = Module.mirelightSafeArea ? Module.mirelightSafeArea() : [ 0, 0, 0, 0 ];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = +a[i] || 0;
});

EM_JS(int, web_storage_errors, (), { return Module.mirelightStorage ? Module.mirelightStorage.errors.length : 0; });

EM_JS(char*, web_storage_error, (int index), {
    var s = Module.mirelightStorage.errors[index] || "";
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});

EM_JS(double, web_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// Full screen and the screen wake lock belong to the page (web/webapp.js):
// it asks the browser, which may refuse or answer later.
EM_JS(int, web_fullscreen_available, (), {
    var f = Module.mirelightFullscreen;
    return f && f.available() ? 1 : 0;
});
EM_JS(int, web_fullscreen_active, (), {
    var f = Module.mirelightFullscreen;
    return f && f.active() ? 1 : 0;
});
EM_JS(void, web_fullscreen_set, (int on), {
    if (Module.mirelightFullscreen) Module.mirelightFullscreen.set(!!on);
});
EM_JS(void, web_keep_awake, (int on), {
    if (Module.mirelightKeepAwake) Module.mirelightKeepAwake(!!on);
});

// The sound output: an audio worklet the page feeds (engine/platform/web/pre.js).
EM_JS(int, web_audio_open, (int rate), { return Module.mirelightAudioOpen ? Module.mirelightAudioOpen(rate) : 0; });
EM_JS(void, web_audio_close, (), {
    if (Module.mirelightAudioClose) Module.mirelightAudioClose();
});
EM_JS(void, web_audio_pump, (), {
    if (Module.mirelightAudioPump) Module.mirelightAudioPump();
});

// The outcomes of the copies to the browser's storage since the last look:
// 0 failed, 1 kept, -1 none left.
EM_JS(int, web_storage_outcome, (), {
    var s = Module.mirelightStorage;
    if (!s || !s.outcomes.length) return -1;
    return s.outcomes.shift() ? 1 : 0;
});

// A phone's or a tablet's page: the browser tells before the first touch
// (SDL learns of a touch screen only from one).
EM_JS(int, web_touch_screen, (), { return (navigator.maxTouchPoints || 0) > 0 || ('ontouchstart' in window) ? 1 : 0; });

}  // namespace

bool WebBackend::init(const LaunchOptions& options, std::string* error) {
    // Given before SDL starts, so a pad already known to the page counts too.
    SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG, kStandardPad);
    // SDL drops pad input while its window lacks the keyboard focus, which a
    // page that still shows loses to its address bar; a hidden page pauses
    // the game anyway (PlatformWeb.cpp).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!SdlBackend::init(options, error)) return false;
    if (web_fullscreen_available())
        Application::setFullscreenControl(
            {[] { return web_fullscreen_active() != 0; }, [](bool on) { web_fullscreen_set(on ? 1 : 0); }});
    else Application::setFullscreenControl({});
    Application::setKeepScreenOnHandler([](bool on) { web_keep_awake(on ? 1 : 0); });
    AudioSystem::setOutput({[](int rate) { return web_audio_open(rate); }, [] { web_audio_close(); }});

    // Prompts say "tap" from the first screen on.
    if (web_touch_screen()) Input::setTouchScreenPresent(true);
    updateSafeArea();
    Report::setProvider("platform", [this] {
        Vec2i px = window_.size();
        RectF safe = Canvas::safeArea();
        return nlohmann::json{{"name", "web"},
                              {"canvas", {px.x, px.y}},
                              {"devicePixelRatio", web_device_pixel_ratio()},
                              {"safeArea", {safe.x, safe.y, safe.w, safe.h}},
                              {"focused", Application::isFocused()},
                              {"fullscreen", Application::isFullscreen()},
                              {"keepScreenOn", Application::keepScreenOn()},
                              {"pads", Input::joystickNames()},
                              {"targetFrameRate", Time::targetFrameRate()}};
    });
    Report::setProvider("ui", [] { return UITargets::describe(); });
    Report::setProvider("uiTexts", [] { return UITargets::texts(); });
    // The data folder lives in the page's memory: every file written into it
    // is copied to the browser's storage (engine/platform/web/pre.js) right after.
    persistListener_ = JsonFile::addWriteListener([](const std::string& path, bool ok) {
        const std::string root = platform::defaultDataFolder() + "/";
        if (ok && path.compare(0, root.size(), root) == 0)
            EM_ASM({
                if (Module.mirelightPersist) Module.mirelightPersist();
            });
    });
    return true;
}

void WebBackend::shutdown() {
    AudioSystem::setOutput({});
    Application::setKeepScreenOn(false);
    Application::setKeepScreenOnHandler({});
    JsonFile::removeWriteListener(persistListener_);
    Report::removeProvider("platform");
    Report::removeProvider("ui");
    Report::removeProvider("uiTexts");
    Canvas::setSafeAreaInsets(0, 0, 0, 0);
    SdlBackend::shutdown();
}

void WebBackend::pollEvents() {
    SdlBackend::pollEvents();
    web_audio_pump();  // what this frame's sounds need, before the frame
    // A turned phone changes the size and usually the insets with it; a look
    // every second catches insets that change on their own.
    Vec2i size = window_.size();
    uint64_t now = SDL_GetTicks64();
    if (size != lastSize_ || now - lastSafeAreaLook_ >= 1000) {
        updateSafeArea();
        lastSafeAreaLook_ = now;
    }
    lastSize_ = size;

    for (int n = web_storage_errors(); storageErrorsSeen_ < n; ++storageErrorsSeen_) {
        char* text = web_storage_error(storageErrorsSeen_);
        Log::error(std::string("Storage: the browser did not keep the save folder: ") + text);
        free(text);
    }
    // Told like a file's write, so the save notice shows a refused copy as it
    // shows a refused write (the files in /save itself are only in memory).
    for (int o = web_storage_outcome(); o >= 0; o = web_storage_outcome())
        JsonFile::tellListeners(JsonFile::kBrowserStorage, o == 1);
}

void WebBackend::updateSafeArea() {
    float css[4] = {0, 0, 0, 0};
    web_safe_area(css);
    // Insets come in CSS pixels; the canvas has devicePixelRatio pixels for each.
    int cssWidth = 0, cssHeight = 0;
    SDL_GetWindowSize(window_.handle(), &cssWidth, &cssHeight);
    Vec2i px = window_.size();
    float ratio = cssWidth > 0 ? static_cast<float>(px.x) / static_cast<float>(cssWidth) : 1.0f;
    Canvas::setSafeAreaInsets(css[0] * ratio, css[1] * ratio, css[2] * ratio, css[3] * ratio);
    // The UI is sized in CSS pixels: a finger is as wide on every phone.
    Canvas::setPixelDensity(ratio);
}

}  // namespace engine

// One block of the game's mix for the page's audio worklet (pre.js): a
// pointer to `frames` interleaved stereo frames, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE float* mirelight_audio_render(int frames) {
    static std::vector<float> block;
    frames = std::clamp(frames, 0, 16384);
    block.resize(2 * static_cast<size_t>(frames));
    engine::AudioSystem::instance().renderForOutput(block.data(), frames);
    return block.data();
}
#endif
