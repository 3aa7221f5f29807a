#pragma once
#include <vector>

#include "Data/EventStoryData.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// One element of an event still: places its sprite where the story puts it
// and moves it (bob, hop, sway, spin, pulse, blink, shake, drift, a delayed
// fade-in, frame animation) on the real clock, so the picture lives even
// while the game's time stands still after a run. The clock restarts each
// time the still is shown.
class EventActor : public engine::Behaviour {
public:
    StillActor m_data;
    engine::SpriteRenderer* m_renderer = nullptr;
    std::vector<engine::Sprite> m_frames;  // a sequence, when the actor animates
    float m_time = 0;

    // Where and how the actor stands `t` seconds after its still showed.
    void Apply(float t);

    void onEnable() override;
    void update() override;
};

// A swarm of one sprite drifting inside an area and wrapping around its
// edges: sparkles, petals, bubbles, rain, dust.
class EventParticles : public engine::Behaviour {
public:
    StillActor m_data;
    std::vector<engine::SpriteRenderer*> m_parts;
    float m_time = 0;

    // Makes the copies under this object (called by the scene builder).
    void Build();
    void Apply(float t);

    void onEnable() override;
    void update() override;

private:
    struct Part {
        engine::Vec2 start, velocity;
        float scale = 1, spin = 0, phase = 0;
    };
    std::vector<Part> m_state;
};

}  // namespace Quillbrook::Mirelight
