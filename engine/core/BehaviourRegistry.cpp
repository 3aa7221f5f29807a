/*
 * Keeps the list of enabled behaviours and walks it for each kind of update, while a separate
 * queue holds those whose start() is still due. Each behaviour stores its own index in the list,
 * which makes removal a matter of nulling one slot. Behaviours may be added or removed from inside
 * a hook, so slots move only when no pass is running. Pending starts must run before the updates,
 * which skip whatever has not started.
 */
#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct RegistryState {
    std::vector<Behaviour*> active;  // null slots are compacted after a pass
    std::vector<Ref<Component>> starts;
    int passes = 0;  // >0 while a pass walks the list
    bool dirty = false;
};
RegistryState& reg() {
    static RegistryState r;
    return r;
}

// Closes the gaps and keeps the order: A, null, C becomes A, C, and C's slot goes from 2 to 1.
// Moving entries during a pass, even an outer one, would make its loop skip or repeat behaviours.
void compact() {
    auto& r = reg();
    if (r.passes > 0 || !r.dirty) return;
    size_t w = 0;
    for (size_t i = 0; i < r.active.size(); ++i) {
        Behaviour* b = r.active[i];
        if (!b) continue;
        r.active[w] = b;
        BehaviourRegistryAccess::setSlot(b, static_cast<int>(w));
        ++w;
    }
    r.active.resize(w);
    r.dirty = false;
}

template <class Fn>
void forEachActive(Fn fn) {
    auto& r = reg();
    compact();
    ++r.passes;
    // Behaviours enabled during the pass join from the next pass on.
    size_t n = r.active.size();
    // Goes by index because an add during fn may reallocate the vector.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = r.active[i];
        if (b) fn(b);
    }
    --r.passes;
    compact();
}
}  // namespace

void BehaviourRegistryAccess::setSlot(Behaviour* b, int slot) { b->slot_ = slot; }

void BehaviourRegistry::add(Behaviour* b) {
    if (b->slot_ >= 0) return;
    auto& r = reg();
    b->slot_ = static_cast<int>(r.active.size());
    r.active.push_back(b);
    // The queued flag keeps a behaviour that is switched off and on again before its start from
    // being queued twice.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        r.starts.emplace_back(b);
    }
}

void BehaviourRegistry::remove(Behaviour* b) {
    if (b->slot_ < 0) return;
    reg().active[b->slot_] = nullptr;
    b->slot_ = -1;
    reg().dirty = true;
}

void BehaviourRegistry::runPendingStarts() {
    auto& r = reg();
    while (!r.starts.empty()) {
        // Takes the batch out first, since start() may enable more behaviours and so append to the
        // queue; the outer loop starts those in this same call.
        auto batch = std::move(r.starts);
        r.starts.clear();
        for (auto& c : batch) {
            auto* b = static_cast<Behaviour*>(c.get());
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_) continue;
            if (!b->isActiveAndEnabled()) {
                // Starts later, when it is enabled again.
                continue;
            }
            // Set before the call, so that a start() which disables and re-enables its own
            // behaviour does not queue it again.
            b->started_ = true;
            b->start();
        }
    }
}

void BehaviourRegistry::fixedUpdateAll() {
    forEachActive([](Behaviour* b) {
        if (b->started_) b->fixedUpdate();
    });
}
void BehaviourRegistry::updateAll() {
    forEachActive([](Behaviour* b) {
        if (b->started_) b->update();
    });
}
void BehaviourRegistry::lateUpdateAll() {
    forEachActive([](Behaviour* b) {
        if (b->started_) b->lateUpdate();
    });
}

size_t BehaviourRegistry::activeCount() {
    size_t n = 0;
    for (auto* b : reg().active)
        if (b) ++n;
    return n;
}

}  // namespace engine
