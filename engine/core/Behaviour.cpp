#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

Routine Behaviour::startRoutine(Routine routine) {
    auto state = routine.state();
    if (!state || state->done) return routine;
    // Like the engines players know: a routine cannot run on a switched-off object.
    if (!object() || !object()->activeInHierarchy()) return routine;
    state->owner = this;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->done; }),
                    routines_.end());
    if (std::find(routines_.begin(), routines_.end(), state) == routines_.end()) routines_.push_back(state);
    RoutineScheduler::step(state);
    if (!state->done) RoutineScheduler::schedule(state);
    return routine;
}

void Behaviour::stopRoutine(const Routine& routine) {
    if (routine.state()) RoutineScheduler::unschedule(routine.state().get());
}

void Behaviour::stopAllRoutines() {
    for (auto& s : routines_) RoutineScheduler::unschedule(s.get());
    routines_.clear();
}

void Behaviour::engineEnable() { BehaviourRegistry::add(this); }

void Behaviour::engineDisable() {
    BehaviourRegistry::remove(this);
    // Switching the object off ends its routines; disabling only the behaviour does not.
    if (!object()->activeInHierarchy()) stopAllRoutines();
}

void Behaviour::engineDestroy() {
    BehaviourRegistry::remove(this);
    stopAllRoutines();
}

}  // namespace engine
