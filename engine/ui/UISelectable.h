#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// The colours a selectable multiplies into its target graphic, by state.
struct UIColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.92f, 0.92f, 0.92f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.80f, 0.95f, 0.80f, 1};  // plain to see for keyboard and pad players
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control the pointer and the keyboard or pad cursor can work: buttons,
// toggles, sliders. It tints its target graphic (the first graphic on its
// object unless set) by state: disabled when not interactable, else pressed
// while a pointer holds it, else selected when it is the event system's
// selection, else highlighted under a pointer, else normal.
// Subclasses that override the pointer hooks call these first.
class UISelectable : public Behaviour {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    UIGraphic* targetGraphic() const { return target_.get(); }
    void setTargetGraphic(UIGraphic* g);
    const UIColorBlock& colors() const { return colors_; }
    void setColors(const UIColorBlock& c);
    // Whether the arrow keys can move the selection onto it.
    bool navigable() const { return navigable_; }
    void setNavigable(bool on) { navigable_ = on; }

    State state() const;
    bool isHovered() const { return hovered_ > 0; }
    bool isPressed() const { return pressed_ > 0; }
    bool isSelected() const;
    // Makes it the event system's selection.
    void select();
    // Active, enabled and interactable.
    bool isUsable() const { return isActiveAndEnabled() && interactable_; }

    void onPointerEnter(PointerEvent&) override;
    void onPointerExit(PointerEvent&) override;
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;

    // Engine side (the event system). A submit key while selected: true when
    // it took the press. An arrow while selected (dir x right, y up): true
    // when it used it itself instead of moving the selection.
    virtual bool submit() { return false; }
    virtual bool move(Vec2 /*dir*/) { return false; }
    // Re-applies the state's tint to the target graphic.
    void refreshTint();
    // Every enabled selectable whose object is active.
    static const std::vector<UISelectable*>& all();

    UISelectable() = default;
    // A clone is neither hovered nor pressed; its target graphic is the clone's.
    UISelectable(const UISelectable& o)
        : Behaviour(o),
          target_(o.target_),
          colors_(o.colors_),
          interactable_(o.interactable_),
          navigable_(o.navigable_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const CloneMap& map) override;

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    Ref<UIGraphic> target_;
    UIColorBlock colors_;
    bool interactable_ = true;
    bool navigable_ = true;
    int hovered_ = 0;
    int pressed_ = 0;
};

}  // namespace engine
