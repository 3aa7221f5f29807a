/*
 * Keeps a value within a range and turns it into anchor positions for the fill and the handle, and
 * turns pointer positions back into values. Changes of value pass through set, which clamps,
 * redraws and then notifies; changes of range, direction or parts redraw on their own. Pointer
 * input goes from fractionAt through setNormalizedValue, with grabOffset_ carried from the press
 * to the drags after it.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UISlider::setMinValue(float v) { setRange(v, max_); }
void UISlider::setMaxValue(float v) { setRange(min_, v); }

void UISlider::setRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    min_ = min, max_ = max;
    set(value_, true);
    // set returns early when the value still fits, yet its place on the track has moved: 5 is at
    // 0.5 in 0..10 but at 0.25 in 0..20.
    updateVisuals();
}

void UISlider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
    updateVisuals();
}

void UISlider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float UISlider::clampValue(float v) const {
    // The bounds are stored as given, so the minimum may be the larger one; they are sorted here
    // for the clamp.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::clamp(v, lo, hi);
    if (whole_) {
        v = static_cast<float>(math::roundToEven(v));
        // Rounding may step past a bound that is not whole itself.
        float wl = std::ceil(lo), wh = std::floor(hi);
        // In 0.4..2.6, a value of 0.4 rounds to 0, below the range; the whole bounds 1 and 2 bring
        // it to 1.
        if (wl <= wh) v = math::clamp(v, wl, wh);
    }
    return v;
}

void UISlider::set(float v, bool notify) {
    if (std::isnan(v)) return;
    float next = clampValue(v);
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    if (!notify) return;
    // Calls go over a copy, so a listener may add or remove listeners without upsetting the loop.
    // value_ is read at each call: if one listener sets a new value, those after it get the new
    // one.
    auto now = listeners_;
    for (auto& l : now) l(value_);
}

void UISlider::setValue(float v) { set(v, true); }
void UISlider::setValueWithoutNotify(float v) { set(v, false); }

float UISlider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (max_ == min_) return 0;
    return math::clamp01((value_ - min_) / (max_ - min_));
}

void UISlider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    setValue(min_ + (max_ - min_) * math::clamp01(t));
}

void UISlider::setFillRect(RectTransform* r) {
    fill_.reset(r);
    updateVisuals();
}
void UISlider::setHandleRect(RectTransform* r) {
    handle_.reset(r);
    updateVisuals();
}

void UISlider::addValueChangedListener(std::function<void(float)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UISlider::engineEnable() {
    UISelectable::engineEnable();
    updateVisuals();
}

void UISlider::updateVisuals() {
    const float t = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    // Replaces the coordinate along the slider and leaves the one across it as it was set.
    auto along = [&](Vec2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* f = fill_.get()) {
        // The fill grows from the start of the track to the value.
        Vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // At t = 0.3 a reversed fill spans 0.7..1, a plain one 0..0.3.
        if (reversed()) f->setAnchors(along(lo, 1 - t), along(hi, 1));
        else f->setAnchors(along(lo, 0), along(hi, t));
    }
    if (RectTransform* h = handle_.get()) {
        float at = reversed() ? 1 - t : t;
        h->setAnchors(along(h->anchorMin(), at), along(h->anchorMax(), at));
    }
}

// The handle's parent comes first, since the handle's anchors are fractions of that rectangle;
// then the fill's parent, then the slider's own rectangle.
RectTransform* UISlider::trackRect() const {
    if (RectTransform* h = handle_.get())
        if (RectTransform* p = h->parentRect()) return p;
    if (RectTransform* f = fill_.get())
        if (RectTransform* p = f->parentRect()) return p;
    return object()->getComponent<RectTransform>();
}

// Maps the point into the track's own units. With a track from -100 to 100 and no grab offset, 50
// gives 150 / 200 = 0.75, or 0.25 when reversed. Without a usable track it answers with the
// present fraction.
float UISlider::fractionAt(Vec2 screen) const {
    RectTransform* track = trackRect();
    if (!track) return normalizedValue();
    UIFrame f = track->frame();
    if (!f.toScreen.invertible()) return normalizedValue();
    Vec2 local = f.toScreen.inverse().apply(screen);
    const int axis = horizontal() ? 0 : 1;
    float p = (axis == 0 ? local.x : local.y) - grabOffset_;
    float lo = axis == 0 ? f.rect.min.x : f.rect.min.y;
    float len = axis == 0 ? f.rect.width() : f.rect.height();
    if (len <= 0) return normalizedValue();
    float t = math::clamp01((p - lo) / len);
    return reversed() ? 1 - t : t;
}

void UISlider::onPointerDown(PointerEvent& e) {
    UISelectable::onPointerDown(e);
    if (e.button != 0 || !isUsable()) return;
    // Cleared on each usable press, or a press on the bare track would be shifted by an earlier
    // grab.
    grabOffset_ = 0;
    RectTransform* h = handle_.get();
    RectTransform* track = trackRect();
    if (h && track && h->containsScreenPoint(e.position)) {
        // Grabbing the handle keeps it under the pointer where it was taken.
        UIFrame tf = track->frame();
        if (tf.toScreen.invertible()) {
            Vec2 p = tf.toScreen.inverse().apply(e.position);
            Vec2 c = tf.toScreen.inverse().apply(h->frame().toScreen.apply(h->frame().rect.center()));
            // Handle centre at 26, pointer at 30: the offset is 4, so a drag to 50 puts the centre
            // at 46.
            grabOffset_ = horizontal() ? p.x - c.x : p.y - c.y;
        }
        return;
    }
    setNormalizedValue(fractionAt(e.position));
}

void UISlider::onDrag(PointerEvent& e, Vec2) {
    if (!isUsable()) return;
    setNormalizedValue(fractionAt(e.position));
}

// An arrow along the slider counts as used even at the end of the range, where the value cannot
// change; one across it returns false.
bool UISlider::move(Vec2 dir) {
    if (!isUsable()) return false;
    float along = horizontal() ? dir.x : dir.y;
    if (along == 0) return false;
    if (reversed()) along = -along;
    float step = whole_ ? 1.0f : (max_ - min_) * 0.1f;
    setValue(value_ + (along > 0 ? step : -step));
    return true;
}

void UISlider::remapReferences(const CloneMap& map) {
    UISelectable::remapReferences(map);
    map.remap(fill_);
    map.remap(handle_);
}

}  // namespace engine
