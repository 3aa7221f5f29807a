#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

// The game's own button: it serves the pointer and a keyboard or pad cursor
// alike, and eases its image and label every frame toward one of three
// colour pairs (normal, under the cursor, pressed).
class ButtonEx : public engine::Behaviour {
public:
    bool m_isInCursor = false;  // the pointer is over it; no colour depends on it
    bool m_isPress = false;     // the pointer holds it
    bool m_isEnable = false;    // reserved
    bool m_isClick = false;     // a click from code this frame
    std::function<void()> m_onClickFunc;
    std::function<void()> m_onCursorFunc;
    engine::UIImage* m_image = nullptr;
    engine::UIText* m_text = nullptr;
    bool m_isSelect = false;  // the keyboard or pad cursor is on it
    engine::Color m_inCursorColor = engine::Color::white();
    engine::Color m_isPressColor = engine::Color::white();
    engine::Color m_defaultColor = engine::Color::white();
    engine::Color m_inCursorTextColor = engine::Color::white();
    engine::Color m_isPressTextColor = engine::Color::white();
    engine::Color m_defaultTextColor = engine::Color::white();

    ButtonEx() = default;
    // Colours and state; the actions stay with the original (its owner sets the clone's own).
    ButtonEx(const ButtonEx& o);
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    void Click();
    void SetOnClickFunc(std::function<void()> action) { m_onClickFunc = std::move(action); }
    void SetOnCursorFunc(std::function<void()> action) { m_onCursorFunc = std::move(action); }
    void SetText(const std::string& text);
    void Select(bool v, bool isNotice);

    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;
    void onPointerDown(engine::PointerEvent&) override;
    void onPointerUp(engine::PointerEvent&) override;
    void onPointerClick(engine::PointerEvent&) override;
    // The colour step.
    void update() override;
    // One colour step of an image and its label toward the pressed, cursor or
    // normal pair (20 % of the way, per frame): shared by the settings rows.
    static void StepColors(engine::UIImage* image, engine::UIText* text, bool pressed, bool selected,
                           const engine::Color& pressColor, const engine::Color& cursorColor,
                           const engine::Color& defaultColor, const engine::Color& pressTextColor,
                           const engine::Color& cursorTextColor, const engine::Color& defaultTextColor);

protected:
    // Looks up the image and the label.
    void awake() override;
};
