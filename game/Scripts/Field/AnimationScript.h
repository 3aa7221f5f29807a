#pragma once
#include <vector>

#include "Data/AnimationFrameData.h"
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// Cycles its object's sprite through a frame list set on the object itself,
// each frame for its own time (scaled seconds). A frame is shown for at least
// its time: the clock restarts at 0 on every switch, and the new frame shows
// from the frame after the switch. Nothing calls into it; it runs by itself.
class AnimationScript : public engine::Behaviour {
public:
    std::vector<AnimationFrameData> m_list;  // template value, at least one frame
    float m_elapsedTime = 0;
    int m_index = 0;
    engine::SpriteRenderer* m_sr = nullptr;

protected:
    // Before the first frame: finds its own sprite renderer.
    void start() override;
    // Every frame: counts the frame time, shows the current frame, moves on
    // once that frame's time is reached.
    void update() override;
};

}  // namespace Quillbrook::Mirelight
