/*
 * Checks when coroutine routines advance, pause and end, using a component that counts the steps
 * its routines have taken. Waits are measured in headless frames of 1/60 s, so a frame count on
 * either side of a wait shows whether it has run out. The tests cover time scale, stopping and
 * restarting, deactivation and destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
class Waiter : public Behaviour {
public:
    int steps = 0;
    Routine held;
    Routine Scaled(float s) {
        ++steps;
        co_await WaitSeconds{s};
        ++steps;
    }
    Routine Real(float s) {
        ++steps;
        co_await WaitRealSeconds{s};
        ++steps;
    }
    // The wait is far longer than the few frames most tests run, so a further step there means
    // that something cut it short.
    Routine Ticker() {
        for (;;) {
            ++steps;
            co_await WaitSeconds{10.0f};
        }
    }
};

Waiter* makeWaiter(Waiter** out) {
    auto* w = SceneObject::create("W")->addComponent<Waiter>();
    *out = w;
    return w;
}
}  // namespace

TEST(CoreRoutine, FirstStepRunsInsideTheStartingCall) {
    Waiter* w = nullptr;
    HeadlessEngine eng([&](Scene&) { makeWaiter(&w); });
    eng.frames(1);
    w->startRoutine(w->Scaled(1.0f));
    EXPECT_EQ(w->steps, 1);
}

TEST(CoreRoutine, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsGoOn) {
    Waiter* a = nullptr;
    Waiter* b = nullptr;
    HeadlessEngine eng([&](Scene&) {
        makeWaiter(&a);
        makeWaiter(&b);
    });
    eng.frames(1);
    a->startRoutine(a->Scaled(0.5f));
    b->startRoutine(b->Real(0.5f));
    Time::setTimeScale(0);
    eng.frames(60);
    EXPECT_EQ(a->steps, 1) << "scaled wait must not advance at time scale 0";
    EXPECT_EQ(b->steps, 2) << "real-time wait goes on";
    Time::setTimeScale(1);
    // The 60 frames at scale 0 used up nothing of the 0.5 s, which is 30 frames. After 29 the wait
    // is still on; 31 pass it with a frame to spare for rounding.
    eng.frames(29);
    EXPECT_EQ(a->steps, 1);
    eng.frames(2);
    EXPECT_EQ(a->steps, 2);
}

TEST(CoreRoutine, StopAndRestartContinuesWithTheWaitCutShort) {
    Waiter* w = nullptr;
    HeadlessEngine eng([&](Scene&) { makeWaiter(&w); });
    eng.frames(1);
    w->held = w->startRoutine(w->Ticker());
    EXPECT_EQ(w->steps, 1);
    w->stopRoutine(w->held);
    eng.frames(5);
    EXPECT_EQ(w->steps, 1);
    EXPECT_FALSE(w->held.isRunning());
    w->startRoutine(w->held);  // continues at once: the 10 s wait is cut short
    EXPECT_EQ(w->steps, 2);
    EXPECT_TRUE(w->held.isRunning());
    eng.frames(5);
    EXPECT_EQ(w->steps, 2);
}

TEST(CoreRoutine, DeactivationEndsRoutinesButDisablingTheBehaviourDoesNot) {
    Waiter* w = nullptr;
    HeadlessEngine eng([&](Scene&) { makeWaiter(&w); });
    eng.frames(1);
    w->held = w->startRoutine(w->Scaled(0.1f));
    w->setEnabled(false);
    // 10 frames are about 0.17 s, past the 0.1 s wait.
    eng.frames(10);
    EXPECT_EQ(w->steps, 2) << "a disabled behaviour's routine still runs";

    w->setEnabled(true);
    w->held = w->startRoutine(w->Scaled(0.1f));
    w->object()->setActive(false);
    w->object()->setActive(true);
    eng.frames(20);
    // The third step is the new routine's first. Had it survived, 20 frames, about 0.33 s, would
    // have brought a fourth.
    EXPECT_EQ(w->steps, 3) << "deactivation ended the routine";
    // A routine cannot start on a switched-off object.
    w->object()->setActive(false);
    // Calling Scaled only creates the routine. Its body waits for startRoutine, which refuses
    // here, so not even the first step is counted.
    w->startRoutine(w->Scaled(0.1f));
    EXPECT_EQ(w->steps, 3);
}

TEST(CoreRoutine, DestroyingTheObjectEndsItsRoutines) {
    Waiter* w = nullptr;
    HeadlessEngine eng([&](Scene&) { makeWaiter(&w); });
    eng.frames(1);
    // Kept in a local and not in w->held, because the component goes away with its object and must
    // not be read afterwards.
    Routine r = w->startRoutine(w->Ticker());
    SceneObject::destroy(w->object());
    eng.frames(1);
    EXPECT_FALSE(r.isRunning());
    eng.frames(700);  // would have ticked again after 10 s
    EXPECT_EQ(RoutineScheduler::count(), 0u);
}
