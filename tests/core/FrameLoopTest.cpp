/*
 * Runs a headless engine for a few frames and checks which hooks run, in what order and how often.
 * Recorder and PhysicsProbe append a word per hook to the shared list g_events, which the tests
 * then compare or search, while StepCounter just counts. Frame time comes from the target rate and
 * not from the clock, so the counts are exact on any machine. The list outlives each engine, so a
 * test that reads it clears it before building one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
std::vector<std::string> g_events;

class Recorder : public Behaviour {
public:
    void awake() override { g_events.push_back("awake"); }
    void onEnable() override { g_events.push_back("enable"); }
    void start() override {
        g_events.push_back("start");
        startRoutine(Loop());
    }
    void fixedUpdate() override { g_events.push_back("fixed"); }
    void update() override { g_events.push_back("update"); }
    void lateUpdate() override { g_events.push_back("late"); }
    // Never ends by itself: each pass logs once and gives control back until the next frame, where
    // it resumes between update and lateUpdate.
    Routine Loop() {
        for (;;) {
            g_events.push_back("routine");
            co_await NextFrame{};
        }
    }
};

// Logs the engine-wide hooks, so their place among the hooks of a behaviour can be checked in one
// list.
class PhysicsProbe : public EngineSystem {
public:
    void physicsStep(float) override { g_events.push_back("physics"); }
    void afterPhysicsStep() override { g_events.push_back("contacts"); }
    void render() override { g_events.push_back("render"); }
};

class StepCounter : public Behaviour {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};
}  // namespace

TEST(CoreFrame, HooksRunInFrameOrder) {
    g_events.clear();
    PhysicsProbe probe;
    // The engine lives in its own block, so it is gone before the probe is removed, and the probe
    // is registered for the engine's whole life.
    Engine::addSystem(&probe);
    {
        HeadlessEngine eng([](Scene&) { SceneObject::create("R")->addComponent<Recorder>(); });
        eng.frames(2);  // frame 0: 1/60 s, no fixed step yet; frame 1: 2/60 s ≥ 0.02 → one step
    }
    Engine::removeSystem(&probe);
    // The routine's first step runs inside start; it resumes from frame 1 on.
    std::vector<std::string> expected = {"awake", "enable",  "start",    "routine", "update",  "late", "render",
                                         "fixed", "physics", "contacts", "update",  "routine", "late", "render"};
    EXPECT_EQ(g_events, expected);
}

TEST(CoreFrame, FixedStepsPerSecondFollowTimeScale) {
    struct Case {
        float scale;
        int expectedSteps;
    };
    // Sixty frames of 1/60 s make one second. With steps of 0.02 s that is 50 steps at full speed,
    // 25 at half speed and none when time stands still; unscaled time is the same in all three.
    for (Case c : {Case{0.0f, 0}, Case{0.5f, 25}, Case{1.0f, 50}}) {
        StepCounter* counter = nullptr;
        HeadlessEngine eng([&](Scene&) { counter = SceneObject::create("C")->addComponent<StepCounter>(); });
        Time::setTimeScale(c.scale);
        eng.frames(60);
        EXPECT_EQ(counter->steps, c.expectedSteps) << "time scale " << c.scale;
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.scale / 60.0f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    }
}

TEST(CoreFrame, LongFramesAreCappedAndTargetRateSetsHeadlessFrameTime) {
    LaunchOptions o;
    o.fps = 30;
    HeadlessEngine eng([](Scene&) {}, o);
    eng.frames(1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 30.0f);
    Time::setTargetFrameRate(0);  // the platform default, never a busy loop
    eng.frames(1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    Time::setTargetFrameRate(2);  // 0.5 s frames are capped to 1/3 s
    eng.frames(1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    // A frame of 1/3 s holds 16 whole steps of 0.02 s, so this is the frame that loads the
    // fixed-step loop most.
    EXPECT_LE(Engine::lastFixedSteps(), Engine::kMaxFixedSteps);
}

TEST(CoreFrame, StartRunsBeforeTheFirstFixedStepOfALateBehaviour) {
    g_events.clear();
    // Creates the Recorder in the middle of frame 0, after that frame's fixed phase has passed.
    // The next frame begins with a fixed step, so start has to come before it.
    struct Spawner : Behaviour {
        void update() override {
            if (Time::frameCount() == 0) SceneObject::create("Late")->addComponent<Recorder>();
        }
    };
    HeadlessEngine eng([](Scene&) { SceneObject::create("S")->addComponent<Spawner>(); });
    eng.frames(3);
    // An event that never came gets the size of the list, so a missing awake or start fails the
    // checks.
    auto firstOf = [](const std::string& e) {
        return std::find(g_events.begin(), g_events.end(), e) - g_events.begin();
    };
    EXPECT_LT(firstOf("start"), firstOf("fixed"));
    EXPECT_LT(firstOf("start"), firstOf("update"));
    EXPECT_LT(firstOf("awake"), firstOf("start"));
}

TEST(CoreFrame, InactiveObjectsRunNothingUntilActivated) {
    g_events.clear();
    SceneObject* obj = nullptr;
    HeadlessEngine eng([&](Scene&) {
        obj = SceneObject::create("Off");
        // Switched off before the component is added, so the Recorder never sits on an active
        // object.
        obj->setActive(false);
        obj->addComponent<Recorder>();
    });
    eng.frames(3);
    EXPECT_TRUE(g_events.empty());
    obj->setActive(true);
    eng.frames(1);
    // Asserted first, because the lines below index the list. Only the first three events count;
    // the frame adds more after them.
    ASSERT_GE(g_events.size(), 3u);
    EXPECT_EQ(g_events[0], "awake");
    EXPECT_EQ(g_events[1], "enable");
    EXPECT_EQ(g_events[2], "start");
}
