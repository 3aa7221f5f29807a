#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Quillbrook::Mirelight {

// A floating stick for touch screens, and for mouse drags on the open field:
// its base appears where the finger lands (anywhere the UI is not), the thumb
// follows the finger and stops at the rim, and a finger that slides past the
// rim keeps steering at full tilt until it is lifted. It feeds the raw
// "Horizontal" and "Vertical" axes, with a small dead zone in the middle.
class OnScreenStick : public engine::Behaviour {
public:
    engine::RectTransform* m_base = nullptr;   // the ring, shown while steering
    engine::RectTransform* m_thumb = nullptr;  // the knob, a child of the canvas
    engine::Canvas* m_canvas = nullptr;
    float m_radius = 64;       // UI units from the centre to the rim
    float m_deadZone = 0.15f;  // share of the radius that steers nothing

    static constexpr int kNone = -1000;
    static constexpr int kMouse = -1;

    // The axes for a finger `offset` UI units from where it landed (y up).
    static engine::Vec2 AxisFor(engine::Vec2 offset, float radius, float deadZone);

    bool isSteering() const { return m_pointer != kNone; }
    engine::Vec2 value() const { return m_value; }

    void update() override;

protected:
    void onDisable() override;

private:
    void _Begin(int pointer, engine::Vec2 screen);
    void _End();
    bool _Find(int pointer, engine::Vec2& screen, bool& released) const;
    int m_pointer = kNone;
    engine::Vec2 m_origin{};  // canvas units
    engine::Vec2 m_value{};
};

}  // namespace Quillbrook::Mirelight
