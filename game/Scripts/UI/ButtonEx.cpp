/*
 * Turns pointer events and calls from code into two things: callbacks that run at once, and flags
 * that update() reads to pick the target colours. The pressed look comes from a held pointer or a
 * one-frame click flag, the cursor look from m_isSelect alone. Whoever owns the button sets that
 * selection, usually from the cursor callback, because entering with the pointer does not select
 * by itself.
 */
#include "UI/ButtonEx.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {
// Covers a fifth of the remaining distance per call, so it slows as it nears the target: from 0
// toward 1 it gives 0.2, 0.36, 0.488. The step is per frame and ignores frame time.
engine::Color ease(const engine::Color& c, const engine::Color& target) {
    return {c.r + (target.r - c.r) * 0.2f, c.g + (target.g - c.g) * 0.2f, c.b + (target.b - c.b) * 0.2f,
            c.a + (target.a - c.a) * 0.2f};
}
}  // namespace

// Pointer and click flags start cleared because they belong to the original's interaction. The
// image and label pointers still refer to the original's objects until remapReferences() redirects
// them.
ButtonEx::ButtonEx(const ButtonEx& o)
    : engine::Behaviour(o),
      m_isInCursor(false),
      m_isPress(false),
      m_isEnable(o.m_isEnable),
      m_isClick(false),
      m_image(o.m_image),
      m_text(o.m_text),
      m_isSelect(o.m_isSelect),
      m_inCursorColor(o.m_inCursorColor),
      m_isPressColor(o.m_isPressColor),
      m_defaultColor(o.m_defaultColor),
      m_inCursorTextColor(o.m_inCursorTextColor),
      m_isPressTextColor(o.m_isPressTextColor),
      m_defaultTextColor(o.m_defaultTextColor) {}

void ButtonEx::remapReferences(const engine::CloneMap& map) {
    map.remap(m_image);
    map.remap(m_text);
}

// A button never touches the target frame rate: the player's choice is
// applied at start-up and by the options window only.
void ButtonEx::awake() {
    m_image = object()->getComponent<engine::UIImage>();
    m_text = object()->getComponentInChildren<engine::UIText>(true);
}

// Runs the action at once; the flag only tints the button on its next update().
void ButtonEx::Click() {
    if (m_onClickFunc) m_onClickFunc();
    m_isClick = true;
}

void ButtonEx::SetText(const std::string& text) {
    if (m_text) m_text->setText(text);
}

// With isNotice the cursor callback runs too. A callback that selects this same button with notice
// again would recurse without end.
void ButtonEx::Select(bool v, bool isNotice) {
    m_isSelect = v;
    if (v && isNotice && m_onCursorFunc) m_onCursorFunc();
}

void ButtonEx::onPointerEnter(engine::PointerEvent&) {
    if (m_onCursorFunc) m_onCursorFunc();
    m_isInCursor = true;
}
void ButtonEx::onPointerExit(engine::PointerEvent&) { m_isInCursor = false; }
void ButtonEx::onPointerDown(engine::PointerEvent&) { m_isPress = true; }
void ButtonEx::onPointerUp(engine::PointerEvent&) { m_isPress = false; }
void ButtonEx::onPointerClick(engine::PointerEvent&) {
    if (m_onClickFunc) m_onClickFunc();
}

void ButtonEx::StepColors(engine::UIImage* image, engine::UIText* text, bool pressed, bool selected,
                          const engine::Color& pressColor, const engine::Color& cursorColor,
                          const engine::Color& defaultColor, const engine::Color& pressTextColor,
                          const engine::Color& cursorTextColor, const engine::Color& defaultTextColor) {
    // Pressed outranks selected, so a selected button still shows its press.
    const engine::Color& imageTarget = pressed ? pressColor : selected ? cursorColor : defaultColor;
    const engine::Color& textTarget = pressed ? pressTextColor : selected ? cursorTextColor : defaultTextColor;
    if (image) image->setColor(ease(image->color(), imageTarget));
    if (text) text->setColor(ease(text->color(), textTarget));
}

void ButtonEx::update() {
    StepColors(m_image, m_text, m_isPress || m_isClick, m_isSelect, m_isPressColor, m_inCursorColor, m_defaultColor,
               m_isPressTextColor, m_inCursorTextColor, m_defaultTextColor);
    // Cleared after the colour step, so a click from code gives exactly one step toward the
    // pressed colours.
    if (m_isClick) m_isClick = false;
}
