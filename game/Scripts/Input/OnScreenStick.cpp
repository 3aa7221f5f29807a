/*
 * Turns a finger or mouse drag into the two virtual movement axes. While idle, update looks for a
 * press that the UI has not claimed and _Begin records its pointer id and landing point. From then
 * on each update follows that one pointer, moves the thumb and writes the axes, until the pointer
 * is released or gone and _End clears everything. The saved origin and the pointer are both in
 * canvas units, so the offset between them can be compared with the radius.
 */
#include "Input/OnScreenStick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace Quillbrook::Mirelight {

// With a radius of 64 and a dead zone of 0.15, an offset of (32, 0) has length 0.5 and gives a
// tilt of 0.35 / 0.85, about 0.41. A radius of 0 or less gives no tilt, which also avoids the
// division.
engine::Vec2 OnScreenStick::AxisFor(engine::Vec2 offset, float radius, float deadZone) {
    if (radius <= 0) return {};
    engine::Vec2 v{offset.x / radius, offset.y / radius};
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= deadZone || len <= 0) return {};
    // Past the dead zone the tilt starts again from 0, so a small move is slow.
    float tilt = std::min((len - deadZone) / (1 - deadZone), 1.0f);
    return {v.x / len * tilt, v.y / len * tilt};
}

bool OnScreenStick::_Find(int pointer, engine::Vec2& screen, bool& released) const {
    using engine::Input;
    released = false;
    if (pointer == kMouse) {
        screen = Input::mousePosition();
        released = !Input::getMouseButton(0);
        return true;
    }
    // The finger is matched by its id and not by its place in the list, so another finger landing
    // or lifting does not take over the stick.
    for (int i = 0; i < Input::touchCount(); ++i) {
        engine::Touch t = Input::touch(i);
        if (t.id != pointer) continue;
        screen = t.position;
        released = t.phase == engine::TouchPhase::Ended;
        return true;
    }
    return false;
}

void OnScreenStick::_Begin(int pointer, engine::Vec2 screen) {
    m_pointer = pointer;
    m_origin = m_canvas->screenToCanvas(screen);
    if (m_base) {
        m_base->object()->setActive(true);
        m_base->setAnchoredPosition(m_origin);
    }
    if (m_thumb) {
        m_thumb->object()->setActive(true);
        m_thumb->setAnchoredPosition(m_origin);
    }
}

// Both axes go back to 0 here because update writes nothing to them while no pointer is held.
void OnScreenStick::_End() {
    m_pointer = kNone;
    m_value = {};
    engine::Input::setVirtualAxis("Horizontal", 0);
    engine::Input::setVirtualAxis("Vertical", 0);
    if (m_base) m_base->object()->setActive(false);
    if (m_thumb) m_thumb->object()->setActive(false);
}

// A disabled stick no longer gets the update that would notice the release, so the steering ends
// here.
void OnScreenStick::onDisable() {
    if (m_pointer != kNone) _End();
}

void OnScreenStick::update() {
    using engine::Input;
    using engine::UIEventSystem;
    if (!m_canvas) return;
    if (m_pointer == kNone) {
        // A finger that lands on the field, not on a button or a window.
        for (int i = 0; i < Input::touchCount() && m_pointer == kNone; ++i) {
            engine::Touch t = Input::touch(i);
            if (t.phase != engine::TouchPhase::Began) continue;
            if (UIEventSystem::isPointerOverUI(t.id) || UIEventSystem::isPointerCaptured(t.id)) continue;
            _Begin(t.id, t.position);
        }
        // The mouse may start a drag only while no touch is listed, so touches take precedence.
        if (m_pointer == kNone && Input::touchCount() == 0 && Input::getMouseButtonDown(0) &&
            !UIEventSystem::isPointerOverUI(kMouse) && !UIEventSystem::isPointerCaptured(kMouse))
            _Begin(kMouse, Input::mousePosition());
        if (m_pointer == kNone) return;
    }
    engine::Vec2 screen;
    bool released = false;
    // A pointer missing from the touch list counts as released, so a lift whose Ended phase was
    // not seen still stops the steering.
    if (!_Find(m_pointer, screen, released) || released) {
        _End();
        return;
    }
    engine::Vec2 p = m_canvas->screenToCanvas(screen);
    engine::Vec2 offset{p.x - m_origin.x, p.y - m_origin.y};
    float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    engine::Vec2 knob = offset;
    // Only the drawn knob is held at the rim. AxisFor gets the full offset and caps the tilt
    // itself: at (128, 0) with a radius of 64 the knob sits at 64 and the axis reads 1.
    if (len > m_radius) knob = {offset.x / len * m_radius, offset.y / len * m_radius};
    if (m_thumb) m_thumb->setAnchoredPosition({m_origin.x + knob.x, m_origin.y + knob.y});
    m_value = AxisFor(offset, m_radius, m_deadZone);
    Input::setVirtualAxis("Horizontal", m_value.x);
    Input::setVirtualAxis("Vertical", m_value.y);
}

}  // namespace Quillbrook::Mirelight
