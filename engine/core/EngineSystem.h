#pragma once

namespace engine {

class Scene;

// A subsystem (physics, drawing, UI events, audio) that the frame loop calls at
// its fixed moments. Systems register themselves with the Engine; the core
// knows them only through this interface.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first among systems at the same moment.
    virtual int order() const { return 0; }
    // After platform events became this frame's input (frame step 1).
    virtual void beginFrame() {}
    // One physics step after every fixedUpdate (frame step 3).
    virtual void physicsStep(float /*dt*/) {}
    // Right after the physics step: contact hooks are dispatched here.
    virtual void afterPhysicsStep() {}
    // Before the behaviours' update (UI pointer and navigation events).
    virtual void beforeUpdate() {}
    // After lateUpdate, before drawing.
    virtual void afterLateUpdate() {}
    // Drawing (frame step 7).
    virtual void render() {}
    // After deferred destruction, at the very end of the frame.
    virtual void endFrame() {}
    // Once when the engine stops, after the scenes unloaded and before the
    // window closes (a drawing device must go before its window).
    virtual void shutdown() {}
};

}  // namespace engine
