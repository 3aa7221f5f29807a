/*
 * Registers the test scenes by name, two of them built here and the others through their own
 * register functions. ClockProbe gathers input, random draws, fixed steps and routine ticks while
 * its scene runs, and the report pulls the totals from it through a provider.
 */
#include "Scenes/Tools/TestScenes.h"

#include "Scenes/Tools/GridCollisionTestScene.h"
#include "Scenes/Tools/PhysicsTestScene.h"
#include "Scenes/Tools/RenderTestScene.h"
#include "Scenes/Tools/UiTestScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Quillbrook::Mirelight {
namespace {
// Walks a marker with the input axes and draws random numbers, and puts both
// in the report, so a headless run shows input, clock and seed at work.
class ClockProbe : public engine::Behaviour {
public:
    void start() override {
        // The provider holds a bare this, so onDestroy has to remove it before the probe is gone.
        engine::Report::setProvider("probe", [this] {
            return nlohmann::json{{"x", x_},
                                  {"y", y_},
                                  {"time", engine::Time::time()},
                                  {"randomSum", randomSum_},
                                  {"fixedSteps", fixedSteps_},
                                  {"routineTicks", routineTicks_}};
        });
        startRoutine(Tick());
    }
    void onDestroy() override { engine::Report::removeProvider("probe"); }
    void fixedUpdate() override { ++fixedSteps_; }
    void update() override {
        x_ += engine::Input::getAxisRaw("Horizontal") * engine::Time::deltaTime();
        y_ += engine::Input::getAxisRaw("Vertical") * engine::Time::deltaTime();
        // One draw per update, so for a given seed the sum also depends on how many frames ran.
        randomSum_ += engine::Random::range(0, 100);
    }

private:
    engine::Routine Tick() {
        for (;;) {
            ++routineTicks_;
            // The wait follows the count, so the first tick doesn't wait: after a little over one
            // second there are three.
            co_await engine::WaitSeconds{0.5f};
        }
    }
    double x_ = 0, y_ = 0;
    int64_t randomSum_ = 0;
    int fixedSteps_ = 0;
    int routineTicks_ = 0;
};
}  // namespace

void registerTestScenes() {
    engine::SceneManager::registerScene("TestEmpty", [](engine::Scene&) {});
    engine::SceneManager::registerScene("TestClock", [](engine::Scene&) {
        engine::SceneObject::create("Probe")->addComponent<ClockProbe>();
    });
    registerRenderTestScenes();
    registerPhysicsTestScenes();
    registerGridCollisionTestScene();
    registerUiTestScenes();
}

}  // namespace Quillbrook::Mirelight
