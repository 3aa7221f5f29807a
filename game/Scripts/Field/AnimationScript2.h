#pragma once
#include "Data/AnimationData.h"
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// Cycles its object's sprite through a shared animation asset, every node for
// a fixed 0.1 s of scaled time (the clock restarts at 0 on every switch). No
// asset, or an empty one, leaves the sprite as it is. Runs by itself.
class AnimationScript2 : public engine::Behaviour {
public:
    static constexpr float kFrameTime = 0.1f;

    const AnimationData* m_data = nullptr;  // template value, may be none
    float m_elapsedTime = 0;
    int m_index = 0;
    engine::SpriteRenderer* m_sr = nullptr;

protected:
    // Before the first frame: finds its own sprite renderer.
    void start() override;
    // Every frame: counts the frame time, shows the current node, moves on
    // after 0.1 s.
    void update() override;
};

}  // namespace Quillbrook::Mirelight
