#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The credits roll ("ending2"): the credits panel scrolls up at 30 units a
// second for 10 seconds, twice as fast (and so for 5) while the pointer or
// Z is held, then the home hub.
class EndingMover2 : public engine::Behaviour {
public:
    engine::RectTransform* m_t = nullptr;  // the credits panel
    float m_elapsedTime = 0;               // seconds, weighted by the speed
    engine::Camera* m_camera = nullptr;

    static constexpr float kRollSeconds = 10.0f;
    static constexpr float kUnitsPerSecond = 30.0f;

    void start() override;
    void update() override;

private:
    bool m_isLoading = false;
};

}  // namespace Quillbrook::Mirelight
