#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UIDragHandler.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill (stretched from
// the start to the value) and a handle (placed at the value), both moved
// through their anchors inside their parents. The value always stays in
// range; with whole numbers it is rounded (halves to even). Changing it
// notifies the listeners unless set without notifying. A press on the track
// jumps the value to the pointer; a press on the handle keeps the handle
// where it was grabbed; dragging follows the pointer. When selected, the
// arrows along its direction step it (1 with whole numbers, else a tenth of
// the range) and the others move the selection.
class UISlider : public UISelectable, public UIDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UISlider() = default;
    // Value, range and parts; listeners stay with the original.
    UISlider(const UISlider& o)
        : UISelectable(o),
          UIDragHandler(o),
          min_(o.min_),
          max_(o.max_),
          value_(o.value_),
          whole_(o.whole_),
          direction_(o.direction_),
          fill_(o.fill_),
          handle_(o.handle_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const CloneMap& map) override;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    void addValueChangedListener(std::function<void(float)> listener);
    void removeAllListeners() { listeners_.clear(); }

    void onPointerDown(PointerEvent& e) override;
    bool move(Vec2 dir) override;
    bool dragsAtOnce() const override { return true; }
    void onDrag(PointerEvent& e, Vec2 delta) override;
    bool acceptsPointer() const override { return isUsable(); }

protected:
    void engineEnable() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    RectTransform* trackRect() const;
    // The value's fraction along the track under a window point.
    float fractionAt(Vec2 screen) const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
    float grabOffset_ = 0;  // track units between the pointer and the handle's centre
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
