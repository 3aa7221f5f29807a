#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"

namespace engine {

class Behaviour;

// Shared state of one timed routine: the coroutine frame and what it waits for.
struct RoutineState {
    enum class Wait { None, Frame, Seconds, RealSeconds, Until, Routine };
    coro::coroutine_handle<> handle;
    Wait wait = Wait::None;
    double until = 0;         // scaled or unscaled clock value to reach
    int64_t afterFrame = -1;  // resume no earlier than the frame after this one
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;
    Behaviour* owner = nullptr;
    bool scheduled = false;
    bool inList = false;
    bool running = false;
    bool done = false;
    ~RoutineState();
};

// A timed routine (a C++20 coroutine). Create one by calling a member function
// that returns Routine and uses co_await; nothing runs until a behaviour starts
// it. Copies share the same routine, so a field can hold it to stop and start
// it again later (it continues from where it stood).
class Routine {
public:
    struct promise_type {
        RoutineState* state_ = nullptr;
        RoutineState*& statePtr() { return state_; }
        Routine get_return_object();
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    bool valid() const { return state_ != nullptr; }
    bool done() const { return !state_ || state_->done; }
    bool isRunning() const { return state_ && state_->scheduled; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const Routine& o) const { return state_ == o.state_; }

private:
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
RoutineState* currentRoutine(coro::coroutine_handle<> h);
void setWait(coro::coroutine_handle<> h, RoutineState::Wait wait, double until);
}  // namespace detail

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const { detail::setWait(h, RoutineState::Wait::Frame, 0); }
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: seconds of scaled time (stands still at time scale 0).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealSeconds{s}: seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: tested once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRoutine{r}: until another (started) routine has finished.
struct WaitRoutine {
    Routine routine;
    bool await_ready() const { return routine.done(); }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// The engine's list of started routines, resumed once per frame (frame step 5).
class RoutineScheduler {
public:
    static void schedule(const std::shared_ptr<RoutineState>& state);
    static void unschedule(RoutineState* state);
    // Runs one step now (the first step of a start or a restart).
    static void step(const std::shared_ptr<RoutineState>& state);
    static void resumeDue();
    static size_t count();
    static void clear();
};

}  // namespace engine
