#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/LaunchOptions.h"
#include "engine/input/InputScript.h"

namespace engine {

class Backend;
class FrameTimeStats;

// The frame loop. One thread; each frame, in this order:
//  1. platform events (and scripted input) become this frame's input;
//  2. pending scene loads and unloads take effect, then pending starts;
//  3. fixed steps from an accumulator of scaled time: every fixedUpdate, one
//     physics step, contact dispatch (none at time scale 0; at most
//     kMaxFixedSteps per frame, the rest is dropped);
//  4. update of every active behaviour (UI events just before);
//  5. timed routines resume;
//  6. lateUpdate;
//  7. drawing;
//  8. deferred destruction, then the frame limiter.
class Engine {
public:
    static constexpr int kMaxFixedSteps = 8;

    // Runs once at application start, before the first scene loads (the game
    // bakes its art and loads its tables there). Returning false stops the
    // start with that message: the game refuses to run on broken assets.
    static void setStartupHook(std::function<bool(std::string* error)> hook);
    // The scene loaded when --scene does not say otherwise.
    static void setBootScene(const std::string& name);

    // The whole program: parse, start, loop, shut down. Returns the exit code.
    static int main(int argc, char** argv);

    // Pieces of main, also used by tests.
    static bool start(const LaunchOptions& options, std::string* error);
    static void runFrame();
    static void runFrames(int64_t n);
    static void shutdown();
    static bool running();

    static void addSystem(EngineSystem* system);
    static void removeSystem(EngineSystem* system);
    static const LaunchOptions& options();
    static Backend* backend();
    static int64_t framesRun();
    // How many fixed steps the last frame ran.
    static int lastFixedSteps();
    // Wall time of the parts of the last frame, in milliseconds (benchmarks).
    struct FrameTimings {
        double scenes = 0;      // scene loads and unloads, and the starts they bring
        double fixedSteps = 0;  // fixedUpdates, physics steps and contact dispatch
        double updates = 0;     // UI events, updates, routines, late updates
        double render = 0;      // drawing and present
        double destroy = 0;     // objects destroyed at the frame's end
        double total = 0;
    };
    static const FrameTimings& lastFrameTimings();
    // The whole-frame times of the run so far, the first frame left out.
    static const FrameTimeStats& frameStats();
};

}  // namespace engine
