#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

namespace Quillbrook::Mirelight {

class EventStillScript;

// Sits in every event scene. Before the first frame it marks the event as
// seen: it saves true under the name of the active scene, which is the event
// itself when it was loaded after a run (inside the gallery the gallery is
// the active scene). After a run it brings in the continue screen ("EventUI")
// once, when the story has reached its last still; inside the gallery it
// leaves the controls to the gallery. Every frame it fits the camera: half
// the visible height is 10 / aspect below an aspect of 2, else 5, so the view
// is always at least 20 units wide and 10 high.
class EventSceneScript : public engine::Behaviour {
public:
    engine::Camera* m_camera = nullptr;
    EventStillScript* m_stills = nullptr;  // none: the continue screen comes at once

    static float OrthoSizeFor(float aspect) { return aspect < 2 ? 10 / aspect : 5; }

    void start() override;
    void update() override;

private:
    void addContinueScreen();
    bool m_waitsForLastStill = false;
};

}  // namespace Quillbrook::Mirelight
