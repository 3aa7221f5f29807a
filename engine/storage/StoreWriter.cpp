#include "engine/storage/StoreWriter.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/JsonFile.h"

namespace engine {
namespace {

struct Job {
    std::string path;
    StoreWriter::Produce produce;
    std::vector<StoreWriter::Done> done;  // more than one when newer writes replaced it
};

struct Outcome {
    std::string path;
    bool ok = false;
    std::vector<StoreWriter::Done> done;
};

struct WriterState {
    std::mutex m;
    std::condition_variable wake;  // the thread: a job came, or stop
    std::condition_variable idle;  // waiters: a job finished
    std::deque<Job> queue;
    std::string running;  // the path being written, empty when none
    std::vector<Outcome> outcomes;
    StoreWriter::Figures figures;
    std::thread thread;
    bool started = false;
    bool stop = false;
    bool background = true;
    // Without threads (the browser) the queue is written after the frame.
    bool afterFrame = !platform::hasThreads();
    bool drainScheduled = false;
};

// Never destroyed: a write may still run while statics go at exit; the exit
// handler lets it finish first.
WriterState& ws() {
    static WriterState* s = new WriterState;
    return *s;
}

Outcome runJob(Job& job) {
    bool ok = false;
    // A content that cannot be built is a failed write, not a dead thread.
    try {
        ok = JsonFile::writeFile(job.path, job.produce());
    } catch (const std::exception& e) {
        Log::error("Storage: cannot write " + job.path + ": its content could not be made (" + e.what() + ")");
    } catch (...) {
        Log::error("Storage: cannot write " + job.path + ": its content could not be made");
    }
    return {std::move(job.path), ok, std::move(job.done)};
}

void note(WriterState& s, const Outcome& o) {
    if (o.ok) ++s.figures.written;
    else ++s.figures.failed;
}

void threadMain() {
    // With one processor for the whole process, a write waits for the time
    // the game leaves unused (the game's frame never stands behind an fsync's
    // preparation); with more, it only gives way.
    if (platform::workerThreads() <= 1) platform::yieldToOtherThreads();
    else platform::yieldToGameThread();
    WriterState& s = ws();
    std::unique_lock lock(s.m);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        if (s.queue.empty()) return;  // stopping, nothing left to write
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.running = job.path;
        lock.unlock();
        Outcome o = runJob(job);
        lock.lock();
        s.running.clear();
        note(s, o);
        s.outcomes.push_back(std::move(o));
        s.idle.notify_all();
    }
}

// At exit the queue is written out before the thread goes.
void stopThread() {
    WriterState& s = ws();
    {
        std::lock_guard lock(s.m);
        if (!s.started) return;
        s.stop = true;
    }
    s.wake.notify_all();
    if (s.thread.joinable()) s.thread.join();
    std::lock_guard lock(s.m);
    s.started = false;
    s.stop = false;
}

void startThreadLocked(WriterState& s) {
    if (s.started) return;
    (void)Log::lines();  // the log knows the game thread before another one writes
    s.started = true;
    s.stop = false;
    s.thread = std::thread(threadMain);
    static bool exitHandler = false;
    if (!exitHandler) {
        exitHandler = true;
        std::atexit(stopThread);
    }
}

// Writes everything queued, here (the browser's writes after the frame).
void drainHere() {
    WriterState& s = ws();
    s.drainScheduled = false;
    while (!s.queue.empty()) {
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        Outcome o = runJob(job);
        note(s, o);
        s.outcomes.push_back(std::move(o));
    }
}

// Puts the job in the queue, or merges it into a job of the same file that
// is still waiting there. The lock is held.
void enqueueLocked(WriterState& s, const std::string& path, StoreWriter::Produce produce, StoreWriter::Done done) {
    ++s.figures.submitted;
    Job* waiting = nullptr;
    for (Job& j : s.queue)
        if (j.path == path) waiting = &j;
    if (waiting) {
        // The newer content holds everything the older did.
        waiting->produce = std::move(produce);
        if (done) waiting->done.push_back(std::move(done));
        ++s.figures.superseded;
        return;
    }
    Job job{path, std::move(produce), {}};
    if (done) job.done.push_back(std::move(done));
    s.queue.push_back(std::move(job));
}
}  // namespace

void StoreWriter::submit(const std::string& path, Produce produce, Done done) {
    WriterState& s = ws();
    if (s.background && s.afterFrame) {
        enqueueLocked(s, path, std::move(produce), std::move(done));
        if (!s.drainScheduled) {
            s.drainScheduled = true;
            platform::runSoon(drainHere);
        }
        return;
    }
    if (!s.background) {
        Job job{path, std::move(produce), {}};
        if (done) job.done.push_back(std::move(done));
        Outcome o = runJob(job);
        {
            std::lock_guard lock(s.m);
            ++s.figures.submitted;
            note(s, o);
        }
        for (auto& d : o.done) d(o.ok);
        JsonFile::tellListeners(o.path, o.ok);
        return;
    }
    {
        std::lock_guard lock(s.m);
        enqueueLocked(s, path, std::move(produce), std::move(done));
        startThreadLocked(s);
    }
    s.wake.notify_one();
}

void StoreWriter::pump() {
    WriterState& s = ws();
    Log::deliverPending();  // the failed writes' lines come before their outcomes
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(s.m);
        outcomes.swap(s.outcomes);
    }
    for (Outcome& o : outcomes) {
        for (auto& d : o.done) d(o.ok);
        JsonFile::tellListeners(o.path, o.ok);
    }
}

void StoreWriter::flush() {
    WriterState& s = ws();
    if (s.afterFrame) drainHere();
    {
        std::unique_lock lock(s.m);
        s.idle.wait(lock, [&] { return s.queue.empty() && s.running.empty(); });
    }
    pump();
}

void StoreWriter::waitFor(const std::string& path) {
    WriterState& s = ws();
    if (s.afterFrame) drainHere();
    std::unique_lock lock(s.m);
    s.idle.wait(lock, [&] {
        if (s.running == path) return false;
        for (const Job& j : s.queue)
            if (j.path == path) return false;
        return true;
    });
}

void StoreWriter::setBackground(bool on) {
    if (!on) flush();
    std::lock_guard lock(ws().m);
    ws().background = on;
}

bool StoreWriter::background() {
    std::lock_guard lock(ws().m);
    return ws().background;
}

StoreWriter::Figures StoreWriter::figures() {
    std::lock_guard lock(ws().m);
    return ws().figures;
}

}  // namespace engine
