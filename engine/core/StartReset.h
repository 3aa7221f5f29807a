#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Process-wide state (statics, singletons, caches that depend on a run) put
// back as a fresh process has it, at every engine start. The engine starts
// many times in one process (tests, benchmarks): a second start must play
// exactly like the first, whatever the previous run left behind.
//
// Whoever owns such state registers its reset once, usually where it
// registers itself with the engine; the engine resets its own parts first.
// Resets run after the previous run shut down (no scene is loaded) and before
// the command line's game flags apply, the start-up hook runs and the first
// scene loads. A reset must not need anything of the coming run.
class StartReset {
public:
    // Registering a name again replaces its reset (registration may repeat).
    static void add(const std::string& name, std::function<void()> reset);
    // In the order first registered.
    static void runAll();
    static std::vector<std::string> names();
};

}  // namespace engine
