#pragma once
#include <optional>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

namespace Quillbrook::Mirelight {

// While the stage boss lives off screen, an arrow at the screen's edge
// points at it, so a boss that keeps its distance can be found.
class BossArrow : public engine::Behaviour {
public:
    engine::RectTransform* m_arrow = nullptr;  // tip up at rotation 0; a child of a rect centred on the canvas
    float m_margin = 40;                       // UI units from the arrow's centre to the canvas edge
    float m_topMargin = 92;                    // at the top: under the boss bar

    struct Placement {
        engine::Vec2 at;  // canvas units from the canvas centre
        float rotation;   // degrees, 0 = up, 90 = left
    };
    // Where the arrow goes for a target at canvas point p (from the centre)
    // on a canvas of half-size `half`: on the edge, inset by the margin,
    // along the line from the centre to p, turned toward p. Nothing while p
    // is on the canvas.
    static std::optional<Placement> Place(engine::Vec2 p, engine::Vec2 half, float margin, float topMargin);

    void lateUpdate() override;
};

}  // namespace Quillbrook::Mirelight
