/*
 * Runs the lifecycle hooks of a component and keeps them in order. The flags awoken_,
 * enableCalled_ and destroyed_ make repeated calls harmless and pair each onDisable with an
 * earlier onEnable.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

void SceneObjectAccess::awake(Component* c) { c->runAwake(); }
void SceneObjectAccess::enable(Component* c) { c->runEnable(); }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) runEnable();
    else runDisable();
}

void Component::runAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    if (enableCalled_ || !awoken_ || destroyed_ || !enabled_ || !owner_->activeInHierarchy()) return;
    enableCalled_ = true;
    engineEnable();
    onEnable();
}

void Component::runDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    // The reverse of runEnable: the hook runs while the engine's bookkeeping is still in place.
    onDisable();
    engineDisable();
}

void Component::runDestroy() {
    runDisable();
    if (destroyed_) return;
    bool wasAwake = awoken_;
    // Set before onDestroy, so enabling the component from inside that hook no longer runs
    // onEnable.
    destroyed_ = true;
    if (wasAwake) onDestroy();
    engineDestroy();
}

}  // namespace engine
