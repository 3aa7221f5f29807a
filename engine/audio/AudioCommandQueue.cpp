#include "engine/audio/AudioCommandQueue.h"

#include "engine/core/Log.h"

namespace engine {

AudioCommandQueue::AudioCommandQueue() {
    freeSlots_.reserve(maxVoices);
    for (int i = maxVoices - 1; i >= 0; --i) freeSlots_.push_back(i);
}

void AudioCommandQueue::post(AudioCommand&& command) {
    std::lock_guard lock(producer_);
    std::shared_ptr<const void> old;
    while (garbage_.pop(old)) old.reset();
    if (!hasConsumer_.load(std::memory_order_acquire)) return;
    if (commands_.push(std::move(command))) {
        overflowReported_ = false;
        return;
    }
    // Only possible when nobody mixes for a long time (a test that never
    // calls mix, a stalled device): the change is lost, say so once.
    if (!overflowReported_) Log::error("Audio: command queue full; audio changes are being dropped");
    overflowReported_ = true;
}

int AudioCommandQueue::allocateVoice() {
    std::lock_guard lock(producer_);
    if (freeSlots_.empty()) return -1;
    int slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void AudioCommandQueue::freeVoice(int slot) {
    if (slot < 0 || slot >= maxVoices) return;
    std::lock_guard lock(producer_);
    freeSlots_.push_back(slot);
}

std::uint32_t AudioCommandQueue::nextSerial() {
    std::lock_guard lock(producer_);
    if (++serial_ == 0) ++serial_;  // 0 means "nothing finished yet"
    return serial_;
}

std::uint32_t AudioCommandQueue::finishedSerial(int slot) const {
    if (slot < 0 || slot >= maxVoices) return 0;
    return finished_[slot].load(std::memory_order_acquire);
}

void AudioCommandQueue::setConsumer(bool attached) {
    std::lock_guard lock(producer_);
    discardPendingLocked();
    hasConsumer_.store(attached, std::memory_order_release);
}

void AudioCommandQueue::drainGarbage() {
    std::lock_guard lock(producer_);
    std::shared_ptr<const void> old;
    while (garbage_.pop(old)) old.reset();
}

void AudioCommandQueue::retire(std::shared_ptr<const void>&& object) {
    if (!object) return;
    // A full return ring means the game thread has not posted for a long
    // while; freeing here once in a long while is the lesser evil.
    if (!garbage_.push(std::move(object))) object.reset();
}

void AudioCommandQueue::markFinished(int slot, std::uint32_t serial) {
    if (slot < 0 || slot >= maxVoices) return;
    finished_[slot].store(serial, std::memory_order_release);
}

void AudioCommandQueue::discardPendingLocked() {
    // Safe only because no audio thread consumes at this moment.
    AudioCommand command;
    while (commands_.pop(command)) command = AudioCommand{};
    std::shared_ptr<const void> old;
    while (garbage_.pop(old)) old.reset();
}

}  // namespace engine
