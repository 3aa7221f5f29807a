#include "engine/platform/SdlBackend.h"

#include <SDL.h>

#include "engine/platform/SanitizerSupport.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/input/Input.h"

namespace engine {

bool SdlBackend::init(const LaunchOptions& options, std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere: the
    // game would sit in a window nobody can see. Unless that was asked for
    // (SDL_VIDEODRIVER set), say so and how to run without one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        if (error)
            *error = std::string("no display found (SDL chose its '") + driver +
                     "' video driver, which shows nothing); run headless instead: mirelight --headless --frames N "
                     "(or set SDL_VIDEODRIVER=offscreen to run without a display on purpose)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return false;
    }
    keepGraphicsDriversLoaded();
    if (!window_.open(options.window, false, error)) return false;
    input_.init();
    Application::setUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Application::setFullscreenControl(
        {[this] { return window_.isFullscreen(); }, [this](bool on) { window_.setFullscreen(on); }});
    FrameStats::install();
    return true;
}

void SdlBackend::shutdown() {
    FrameStats::uninstall();
    Application::setFullscreenControl({});
    input_.shutdown();
    window_.close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void SdlBackend::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            Application::quit();
            continue;
        }
        // A phone sends the app away (a call, the home button) and back.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
            Application::setInBackground(e.type == SDL_APP_WILLENTERBACKGROUND);
            continue;
        }
        if (window_.handle(e)) continue;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 || (alt && e.key.keysym.scancode == SDL_SCANCODE_RETURN)) {
                Application::setFullscreen(!Application::isFullscreen());
                continue;
            }
        }
        input_.handle(e, window_);
    }
}

double SdlBackend::frameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // On the first frame, or after restartClock, there is no usable earlier stamp, so a nominal
    // 1/60 s is returned.
    double dt = started_ ? (now - lastFrame_) / freq : 1.0 / 60.0;
    started_ = true;
    lastFrame_ = now;
    frameStart_ = now;
    return dt;
}

void SdlBackend::limitFrame(int targetFps) {
    // 0 or less: the platform default, which on the desktop is the same 60.
    int fps = targetFps > 0 ? targetFps : 60;
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double target = 1.0 / fps;
    double spent = (SDL_GetPerformanceCounter() - frameStart_) / freq;
    double left = target - spent;
    // At 60 fps with 5 ms spent, 11.67 ms are left: SDL_Delay gets 10 (10.67 cut to a whole
    // number) and the loop below sleeps out the rest.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    // The last millisecond is waited out in short sleeps, never in a busy loop.
    while ((SDL_GetPerformanceCounter() - frameStart_) / freq < target) SDL_Delay(1);
}

}  // namespace engine
