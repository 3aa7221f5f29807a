#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/SpscRing.h"

namespace engine {

// The only link between the game thread and the audio thread.
//
// Game side: post() commands, allocate voice slots, read which plays have
// finished. Audio side: pop() commands, hand replaced clips back through
// retire() (so memory is never freed on the audio thread) and report finished
// plays. The audio side never takes a lock; the mutex only orders game-side
// callers among themselves.
//
// Sources share ownership of the queue, so a source that outlives its audio
// system still works (it just plays nothing).
class AudioCommandQueue {
public:
    static constexpr int maxVoices = 256;

    AudioCommandQueue();

    // --- game side ---
    // With no consumer attached (silent mode) commands are dropped at once.
    void post(AudioCommand&& command);
    // −1 when every slot is taken.
    int allocateVoice();
    void freeVoice(int slot);
    std::uint32_t nextSerial();
    // Serial of the last play that ran to its end on `slot` (0 = none).
    std::uint32_t finishedSerial(int slot) const;
    bool hasConsumer() const { return hasConsumer_.load(std::memory_order_acquire); }
    // Only while no audio thread runs (before a device starts or after it stopped).
    void setConsumer(bool attached);
    void drainGarbage();

    // --- audio side ---
    bool pop(AudioCommand& out) { return commands_.pop(out); }
    void retire(std::shared_ptr<const void>&& object);
    void markFinished(int slot, std::uint32_t serial);

private:
    void discardPendingLocked();

    SpscRing<AudioCommand, 4096> commands_;
    SpscRing<std::shared_ptr<const void>, 1024> garbage_;
    std::array<std::atomic<std::uint32_t>, maxVoices> finished_{};
    std::atomic<bool> hasConsumer_{false};
    std::mutex producer_;
    std::vector<int> freeSlots_;
    std::uint32_t serial_ = 0;
    bool overflowReported_ = false;
};

}  // namespace engine
