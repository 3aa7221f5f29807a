/*
 * Runs timed routines as coroutines that are resumed from one shared list. A co_await stores its
 * condition in the routine's state through setWait() and suspends; resumeDue() then asks due()
 * about each scheduled entry and lets step() run the routine to its next co_await or its end. The
 * list shares ownership of the states, and a state destroys its coroutine frame when the last
 * owner lets go.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<RoutineState>>& list() {
    static std::vector<std::shared_ptr<RoutineState>> l;
    return l;
}
}  // namespace

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Routine Routine::promise_type::get_return_object() {
    // The state owns the frame; the promise keeps only a plain pointer back
    // (owning it would be a cycle).
    auto s = std::make_shared<RoutineState>();
    s->handle = coro::coroutine_handle<promise_type>::from_promise(*this);
    state_ = s.get();
    return Routine(s);
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::error("A timed routine threw an exception");
    std::terminate();
}

namespace detail {
// Valid only for a Routine's own handle: the address is read back as a Routine promise, so these
// awaiters cannot be used in another coroutine type.
RoutineState* currentRoutine(coro::coroutine_handle<> h) {
    auto typed = coro::coroutine_handle<Routine::promise_type>::from_address(h.address());
    return typed.promise().statePtr();
}
void setWait(coro::coroutine_handle<> h, RoutineState::Wait wait, double until) {
    RoutineState* s = currentRoutine(h);
    s->wait = wait;
    s->until = until;
    s->afterFrame = Time::frameCount();
}
}  // namespace detail

void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const {
    detail::setWait(h, RoutineState::Wait::Seconds, Time::time() + seconds);
}
void WaitRealSeconds::await_suspend(coro::coroutine_handle<> h) const {
    detail::setWait(h, RoutineState::Wait::RealSeconds, Time::unscaledTime() + seconds);
}
void WaitUntil::await_suspend(coro::coroutine_handle<> h) const {
    detail::setWait(h, RoutineState::Wait::Until, 0);
    detail::currentRoutine(h)->predicate = predicate;
}
void WaitRoutine::await_suspend(coro::coroutine_handle<> h) const {
    detail::setWait(h, RoutineState::Wait::Routine, 0);
    detail::currentRoutine(h)->awaited = routine.state();
}

void RoutineScheduler::schedule(const std::shared_ptr<RoutineState>& state) {
    if (state->scheduled || state->done) return;
    state->scheduled = true;
    // A routine stopped and started again before the next pass is still in the list; inList keeps
    // it from being added twice.
    if (!state->inList) {
        state->inList = true;
        list().push_back(state);
    }
}

void RoutineScheduler::unschedule(RoutineState* state) {
    // Removal is lazy: the entry is dropped at the next resume pass.
    state->scheduled = false;
}

void RoutineScheduler::step(const std::shared_ptr<RoutineState>& keepAlive) {
    RoutineState* s = keepAlive.get();
    // Resuming a finished or already running coroutine is undefined, so a routine that steps
    // itself is ignored.
    if (s->done || s->running) return;
    // Cleared before resume(), because the next co_await fills these fields from inside that call.
    s->wait = RoutineState::Wait::None;
    s->predicate = nullptr;
    s->awaited.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        s->done = true;
        s->scheduled = false;
    }
}

namespace {
bool due(const RoutineState& s) {
    // A wait set in frame 7 is not tested before frame 8, even WaitSeconds{0}.
    if (Time::frameCount() <= s.afterFrame) return false;
    switch (s.wait) {
    case RoutineState::Wait::None:
    case RoutineState::Wait::Frame: return true;
    // At time 10 a wait of 0.5 sets until to 10.5; the margin lets through a clock that is a
    // rounding error short of it.
    case RoutineState::Wait::Seconds: return Time::time() >= s.until - 1e-9;
    case RoutineState::Wait::RealSeconds: return Time::unscaledTime() >= s.until - 1e-9;
    case RoutineState::Wait::Until: return !s.predicate || s.predicate();
    // A stopped routine is not done, so one that awaits it keeps waiting until it is restarted and
    // finishes.
    case RoutineState::Wait::Routine: return !s.awaited || s.awaited->done;
    }
    return true;
}
}  // namespace

void RoutineScheduler::resumeDue() {
    auto& l = list();
    // Routines started during this pass wait for the next frame.
    size_t n = l.size();
    for (size_t i = 0; i < n && i < l.size(); ++i) {
        // A copy of the pointer, since a routine started inside step() can grow the list and move
        // its entries.
        auto s = l[i];
        if (!s->scheduled || s->done) continue;
        if (due(*s)) step(s);
    }
    l.erase(std::remove_if(l.begin(), l.end(),
                           [](auto& s) {
                               bool drop = !s->scheduled || s->done;
                               if (drop) s->inList = false;
                               return drop;
                           }),
            l.end());
}

size_t RoutineScheduler::count() {
    size_t n = 0;
    for (auto& s : list())
        if (s->scheduled && !s->done) ++n;
    return n;
}

void RoutineScheduler::clear() {
    // States can outlive the list in Routine copies; with the flags reset, schedule() accepts them
    // again.
    for (auto& s : list()) s->scheduled = s->inList = false;
    list().clear();
}

}  // namespace engine
