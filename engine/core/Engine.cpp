#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameTimeStats.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Report.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {
struct EngineState {
    std::function<bool(std::string*)> startupHook;
    std::string bootScene = "Init";
    LaunchOptions options;
    std::unique_ptr<Backend> backend;
    std::vector<EngineSystem*> systems;
    InputScript script;
    bool running = false;
    int64_t framesRun = 0;
    double accumulator = 0;
    int lastFixedSteps = 0;
    int sceneListener = 0;
    int logListener = 0;
    Engine::FrameTimings timings;
    // Every frame after the first (which loads the first scene), for the report.
    FrameTimeStats frameStats;
    Engine::FrameTimings slowestTimings;  // the parts of the slowest frame after the first
    double firstFrameMs = 0;
    std::chrono::steady_clock::time_point startedAt;
};

// Whether a file can be written at path when the time comes (the report at
// exit, the screenshot at its frame): better refused now than lost after a
// long run. Leaves nothing behind.
bool canWriteLater(const std::string& path, std::string* why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (fs::is_directory(st)) {
        *why = "it is a folder";
        return false;
    }
    // Opening a named pipe would wait for a reader, for ever.
    if (std::string notFile = RegularFile::whyNotWritable(path); !notFile.empty()) {
        *why = "it " + notFile;
        return false;
    }
    const bool existed = fs::exists(st);
    std::FILE* f = std::fopen(path.c_str(), existed ? "ab" : "wb");
    if (!f) {
        *why = std::strerror(errno);
        return false;
    }
    std::fclose(f);
    if (!existed) fs::remove(path, ec);
    return true;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
EngineState& es() {
    static EngineState s;
    return s;
}

template <class Fn>
void forSystems(Fn fn) {
    auto copy = es().systems;  // a system may remove itself
    for (auto* s : copy) fn(s);
}

void fixedSteps() {
    auto& s = es();
    s.lastFixedSteps = 0;
    if (Time::timeScale() <= 0) return;
    s.accumulator += Time::deltaTime();
    const double step = Time::kFixedDeltaTime;
    // A hair of tolerance so 60 fps at scale 1 gives exactly 50 steps a second.
    while (s.accumulator >= step - 1e-7) {
        if (s.lastFixedSteps >= Engine::kMaxFixedSteps) {
            s.accumulator = 0;  // a long frame drops the rest instead of spiralling
            break;
        }
        s.accumulator -= step;
        ++s.lastFixedSteps;
        BehaviourRegistry::runPendingStarts();
        Time::setInFixedStep(true);
        BehaviourRegistry::fixedUpdateAll();
        forSystems([&](EngineSystem* sys) { sys->physicsStep(static_cast<float>(step)); });
        forSystems([](EngineSystem* sys) { sys->afterPhysicsStep(); });
        Time::setInFixedStep(false);
    }
}
}  // namespace

void Engine::setStartupHook(std::function<bool(std::string*)> hook) { es().startupHook = std::move(hook); }
void Engine::setBootScene(const std::string& name) { es().bootScene = name; }

bool Engine::start(const LaunchOptions& options, std::string* error) {
    auto& s = es();
    if (s.backend) shutdown();  // a start ends the run before it
    Log::bindToThisThread();    // the game thread: lines from the save writer wait for it
    s.startedAt = std::chrono::steady_clock::now();
    for (auto [flag, path] : {std::pair{"--report", &options.report}, std::pair{"--screenshot", &options.screenshot}}) {
        std::string why;
        if (!path->empty() && !canWriteLater(*path, &why)) {
            if (error) *error = std::string(flag) + ": cannot write " + *path + " (" + why + ")";
            return false;
        }
    }
    s.options = options;
    s.frameStats.clear();
    s.firstFrameMs = 0;
    s.framesRun = 0;
    s.accumulator = 0;
    s.lastFixedSteps = 0;
    s.timings = {};
    s.slowestTimings = {};
    // A fresh process, whatever the previous run in this one left behind: the
    // engine's own state, then every registered reset (the physics world, the
    // game's statics, ...), then the game's flags of this run again.
    Time::reset();
    Input::reset();
    Application::reset();
    Report::reset();
    RoutineScheduler::clear();
    SaveStore::resetGlobal();  // the data folder may change
    SettingsStore::resetGlobal();
    StartReset::runAll();
    if (!CommandLine::applyGameFlags(options, error)) return false;
    Report::setPath(options.report);
    // From here on every error line is in the report (a data folder that
    // cannot be made too). A start that failed half way left its listener.
    if (s.logListener) Log::removeListener(s.logListener);
    s.logListener = Log::addListener([](const Log::Line& l) {
        if (l.level == Log::Level::Error) Report::recordError(l.text);
    });

    DataFolder::set(DataFolder::resolve(options.dataDir));
    // Two copies on one folder would overwrite each other's saves: the second
    // one goes before it writes anything, its log included.
    if (std::string holder; !platform::lockDataFolder(DataFolder::path(), &holder)) {
        if (error) *error = "the data folder " + DataFolder::path() + " is in use by " + holder + "; close it first";
        if (s.logListener) Log::removeListener(s.logListener);
        s.logListener = 0;
        Report::setPath("");
        return false;
    }
    if (!DataFolder::path().empty()) Log::openFile(DataFolder::path() + "/mirelight.log");

    uint64_t seed = options.seed ? *options.seed
                    : options.headless
                        ? 0
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::seed(seed);
    Time::setTargetFrameRate(options.fps ? *options.fps : 60);

    if (!options.inputFile.empty() && !s.script.load(options.inputFile, error)) return false;
    if (options.inputFile.empty()) s.script = InputScript{};

    if (options.headless) s.backend = std::make_unique<HeadlessBackend>(!options.screenshot.empty());
    else s.backend = platform::makeWindowBackend();
    if (!s.backend->init(options, error)) {
        s.backend.reset();
        return false;
    }

    if (s.sceneListener) SceneManager::removeListener(s.sceneListener);
    s.sceneListener = SceneManager::addListener([](SceneManager::Event e, const std::string& name) {
        const bool load = e == SceneManager::Event::Loaded;
        const int64_t frame = Time::frameCount() < 0 ? 0 : Time::frameCount();
        Report::recordScene(load ? "load" : "unload", name, frame);
        // Wall-clock figures stay among the timings, apart from what a seed and a script reproduce.
        if (load)
            Report::section("timings")["sceneBuilds"].push_back(
                {{"scene", name}, {"frame", frame}, {"ms", SceneManager::lastBuildMilliseconds()}});
    });

    if (s.startupHook) {
        if (!s.startupHook(error)) {
            shutdown();
            return false;
        }
        // What the hook loads is in place (and started) before the first scene,
        // so its objects can move themselves to the persistent scene in time.
        SceneManager::applyPending();
        BehaviourRegistry::runPendingStarts();
    }
    std::string first = options.scene.empty() ? s.bootScene : options.scene;
    if (!SceneManager::hasScene(first)) {
        if (error) *error = "no scene named '" + first + "'";
        shutdown();
        return false;
    }
    SceneManager::loadScene(first);
    s.running = true;
    return true;
}

void Engine::runFrame() {
    auto& s = es();
    if (!s.running) return;
    auto frameStart = std::chrono::steady_clock::now();
    Time::beginFrame(s.backend->frameSeconds());
    Input::beginFrame();
    s.backend->pollEvents();
    StoreWriter::pump();  // outcomes of saves written in the background
    s.script.apply(Time::frameCount());
    forSystems([](EngineSystem* sys) { sys->beginFrame(); });

    auto t0 = std::chrono::steady_clock::now();
    SceneManager::applyPending();
    BehaviourRegistry::runPendingStarts();
    s.timings.scenes = msSince(t0);

    t0 = std::chrono::steady_clock::now();
    fixedSteps();
    s.timings.fixedSteps = msSince(t0);

    t0 = std::chrono::steady_clock::now();
    forSystems([](EngineSystem* sys) { sys->beforeUpdate(); });
    BehaviourRegistry::runPendingStarts();
    BehaviourRegistry::updateAll();
    RoutineScheduler::resumeDue();
    BehaviourRegistry::lateUpdateAll();
    forSystems([](EngineSystem* sys) { sys->afterLateUpdate(); });
    s.timings.updates = msSince(t0);

    t0 = std::chrono::steady_clock::now();
    forSystems([](EngineSystem* sys) { sys->render(); });
    s.timings.render = msSince(t0);

    t0 = std::chrono::steady_clock::now();
    SceneManager::destroyPending();
    forSystems([](EngineSystem* sys) { sys->endFrame(); });
    s.timings.destroy = msSince(t0);
    ++s.framesRun;
    s.timings.total = msSince(frameStart);
    if (s.framesRun == 1) {
        s.firstFrameMs = s.timings.total;
        Report::section("timings")["startToFirstFrameMs"] = msSince(s.startedAt);
    } else {
        // The slowest frame keeps its parts, so a spike in any run says where it went.
        if (s.frameStats.count() == 0 || s.timings.total > s.frameStats.maxMs()) s.slowestTimings = s.timings;
        s.frameStats.add(s.timings.total, Time::frameCount());
    }
    Report::setFrames(s.framesRun);
    if (Application::quitRequested()) s.running = false;
    if (s.options.frames >= 0 && s.framesRun >= s.options.frames) s.running = false;
    if (s.running) s.backend->limitFrame(Time::targetFrameRate());
}

void Engine::runFrames(int64_t n) {
    for (int64_t i = 0; i < n && es().running; ++i) runFrame();
}

void Engine::shutdown() {
    auto& s = es();
    s.running = false;
    Report::setFrames(s.framesRun);
    nlohmann::json frame = s.frameStats.toJson();
    frame["firstMs"] = s.firstFrameMs;
    const FrameTimings& w = s.slowestTimings;
    frame["maxParts"] = {{"scenes", w.scenes},
                         {"fixedSteps", w.fixedSteps},
                         {"updates", w.updates},
                         {"render", w.render},
                         {"destroy", w.destroy}};
    Report::section("timings")["frame"] = std::move(frame);
    // Sections show the last frame, taken while their objects still live; the
    // report itself is written after the unload, whose saves may fail.
    // The scene list ends with the last frame: the exit's own unloads are not in it.
    Report::freezeProviders();
    if (s.sceneListener) SceneManager::removeListener(s.sceneListener);
    SceneManager::unloadAll();
    RoutineScheduler::clear();
    // Every save is on the disk before the report (which lists failed ones)
    // and before the process may end.
    StoreWriter::flush();
    Report::write();
    if (s.logListener) Log::removeListener(s.logListener);
    s.sceneListener = s.logListener = 0;
    forSystems([](EngineSystem* sys) { sys->shutdown(); });
    if (s.backend) s.backend->shutdown();
    s.backend.reset();
    Log::closeFile();
    platform::unlockDataFolder();
}

bool Engine::running() { return es().running; }

void Engine::addSystem(EngineSystem* system) {
    auto& v = es().systems;
    if (std::find(v.begin(), v.end(), system) != v.end()) return;
    v.push_back(system);
    std::stable_sort(v.begin(), v.end(), [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}
void Engine::removeSystem(EngineSystem* system) {
    auto& v = es().systems;
    v.erase(std::remove(v.begin(), v.end(), system), v.end());
}
const LaunchOptions& Engine::options() { return es().options; }
Backend* Engine::backend() { return es().backend.get(); }
int64_t Engine::framesRun() { return es().framesRun; }
int Engine::lastFixedSteps() { return es().lastFixedSteps; }
const Engine::FrameTimings& Engine::lastFrameTimings() { return es().timings; }
const FrameTimeStats& Engine::frameStats() { return es().frameStats; }

int Engine::main(int argc, char** argv) {
    LaunchOptions options;
    std::string message;
    bool help = false;
    if (!CommandLine::parse(argc, argv, options, &message, &help)) {
        std::fprintf(stderr, "mirelight: %s\n\n%s", message.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (help) {
        std::printf("%s", CommandLine::usage().c_str());
        return 0;
    }
    if (!start(options, &message)) {
        std::fprintf(stderr, "mirelight: %s\n", message.c_str());
        return 2;
    }
    platform::runMainLoop(
        [] {
            runFrame();
            return running();
        },
        [] {
            shutdown();
            SDL_Quit();
        });
    return 0;
}

}  // namespace engine
