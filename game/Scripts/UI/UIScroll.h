#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIRect.h"

namespace engine {
class RectTransform;
class UIScrollView;
}  // namespace engine

// Lets a keyboard or pad drive a scroll view of buttons: the direction edges
// move a cursor over the content's children (in order), the entry under it
// is tinted light green, the enter pulse clicks its button, and the view
// scrolls by itself until that entry is fully visible. Once the pointer is
// used on the list (it enters the list, the scroll bar is clicked, or an
// enter pulse comes from a tap) the automatic scrolling stops, so the player
// can scroll by hand; the next direction edge turns it back on.
//
// Sits on the object that carries the scroll view. With m_horizontalLength
// above 1 the content is a grid of that many entries per row: left and right
// step by one, up and down by a row.
class UIScroll : public engine::Behaviour {
public:
    engine::RectTransform* m_contentsParent = nullptr;  // the view's content; its children are the entries
    engine::UIScrollView* m_scrollRect = nullptr;
    engine::RectTransform* m_cursorT = nullptr;    // the content's first child
    engine::RectTransform* m_viewPortT = nullptr;  // the content's parent
    engine::UIRect m_contentSize{};
    engine::UIRect m_viewPortSize{};
    int m_oldIndex = 0;
    int m_index = -1;
    engine::Vec2 m_contentPos{};
    engine::Vec2 m_selectPos{};
    std::string m_text;  // the last follow decision: "in", "up" or "down"
    int m_horizontalLength = 1;
    float m_pos = 0;
    bool m_isMouseMode = false;

    // A pointer click on entry `index`: the cursor goes there (its tint follows
    // at the next frame step).
    void OnClickButton(int index);
    // For the scroll bar's click: the player scrolls by hand now.
    void OnClickSlider() { m_isMouseMode = true; }

    // Before the first frame: finds the scroll view on this object, its
    // content, the content's first child and the viewport.
    void start() override;
    // Every frame: cursor moves, enter, tint, then the automatic scrolling.
    void update() override;
    // The pointer came onto the list (or anything in it).
    void onPointerEnter(engine::PointerEvent&) override { m_isMouseMode = true; }

    static constexpr engine::Color kCursorColor{0.8f, 1.0f, 0.8f, 1.0f};

private:
    int entryCount() const;
    engine::RectTransform* entry(int index) const;
    void tint(int index, const engine::Color& c) const;
    void clickEntry(int index) const;
    void follow(engine::RectTransform& selected);
};
