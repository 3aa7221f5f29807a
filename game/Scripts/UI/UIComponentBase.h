#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

// One row of a settings list: the cursor and pointer colour feedback of the
// game's buttons (image and label ease toward the normal, cursor or pressed
// colours every frame) and the row's name label in both languages. The row
// kinds add their control and react to left/right or enter while selected.
class UIComponentBase : public engine::Behaviour {
public:
    bool m_isInCursor = false;  // the pointer is over it; no colour depends on it
    bool m_isPress = false;     // the pointer holds it
    bool m_isEnable = false;    // reserved
    bool m_isClick = false;     // a click from code this frame
    std::function<void()> m_onClickFunc;
    std::function<void()> m_onCursorFunc;
    engine::UIImage* m_image = nullptr;
    engine::UIText* m_text = nullptr;    // first text under the row that is not the name label
    bool m_isSelect = false;             // the list cursor is on it
    std::array<std::string, 2> m_texts;  // the name: Japanese, English
    engine::UIText* m_nameText = nullptr;
    engine::Color m_inCursorColor = engine::Color::white();
    engine::Color m_isPressColor = engine::Color::white();
    engine::Color m_defaultColor = engine::Color::white();
    engine::Color m_inCursorTextColor = engine::Color::white();
    engine::Color m_isPressTextColor = engine::Color::white();
    engine::Color m_defaultTextColor = engine::Color::white();
    // Where the name label goes and how big its box is (the row template's
    // authoring; long names shrink to fit the box).
    engine::Vec2 m_nameBox{100, 34};
    engine::Vec2 m_nameAt{-60, 0};
    // Or, when set (x and y at 0 or more), the label spans the row from its
    // left edge to its right edge less these margins (left, right): a row
    // that widens with its list gives the longer name the room.
    engine::Vec2 m_nameInsets{-1, -1};

    UIComponentBase() = default;
    // State and look; the actions stay with the original.
    UIComponentBase(const UIComponentBase& o);
    void remapReferences(const engine::CloneMap& map) override;

    void Click();
    void SetOnClickFunc(std::function<void()> action) { m_onClickFunc = std::move(action); }
    void SetOnCursorFunc(std::function<void()> action) { m_onCursorFunc = std::move(action); }
    void SetText(const std::string& text);
    void Select(bool v, bool isNotice);
    // Stores the names and creates the name label (font size `font`).
    void SetTextObj(const std::array<std::string, 2>& names, int font);
    // The name label in the current language.
    void UpdateImage();
    // The name in the current language.
    const std::string& Name() const;

    void onPointerEnter(engine::PointerEvent&) override;
    void onPointerExit(engine::PointerEvent&) override;
    void onPointerDown(engine::PointerEvent&) override;
    void onPointerUp(engine::PointerEvent&) override;
    void onPointerClick(engine::PointerEvent&) override;
    // The colour step; row kinds run it first, then their own reaction.
    void update() override;

protected:
    // Looks up the image and the first text (never the name label).
    void awake() override;
};
