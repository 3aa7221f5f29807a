/*
 * Places an object's active children row by row, rewriting their anchors, pivot, size and
 * position, and can then fit the object's own height to the rows. Enabled lists enter themselves
 * in a shared registry, which active filters and sorts by depth in the hierarchy for the caller to
 * apply in turn.
 */
#include "engine/ui/UIListLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<UIListLayout*>& registry() {
    static std::vector<UIListLayout*> r;
    return r;
}
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void UIListLayout::setPadding(float left, float right, float top, float bottom) {
    padLeft_ = left, padRight_ = right, padTop_ = top, padBottom_ = bottom;
}

void UIListLayout::apply() {
    auto* self = object()->getComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* c : transform().children())
        if (c->object()->activeSelf())
            if (auto* rt = c->object()->getComponent<RectTransform>()) items.push_back(rt);

    const float width = self->size().x;
    const float avail = width - padLeft_ - padRight_ - spacing_.x * (columns_ - 1);
    // A width of 320 with padding of 10 on both sides, spacing of 10 and two columns leaves 290,
    // so 145 each. Too little room gives 0, not a negative width.
    const float cellW = cell_.x > 0 ? cell_.x : std::max(0.0f, avail / columns_);
    float top = padTop_;
    for (size_t first = 0; first < items.size(); first += columns_) {
        size_t end = std::min(items.size(), first + columns_);
        float rowH = cell_.y;
        if (rowH <= 0) {
            rowH = 0;
            for (size_t i = first; i < end; ++i) rowH = std::max(rowH, items[i]->sizeDelta().y);
        }
        for (size_t i = first; i < end; ++i) {
            RectTransform* rt = items[i];
            int col = static_cast<int>(i - first);
            float h = cell_.y > 0 ? cell_.y : rt->sizeDelta().y;
            rt->setAnchors({0, 1}, {0, 1});
            rt->setPivot({0.5f, 0.5f});
            rt->setSizeDelta({cellW, h});
            // The y is negative because it is measured down from the top anchor: top = 10 and rowH
            // = 40 give -30. A child shorter than its row is centred in it.
            rt->setAnchoredPosition({padLeft_ + col * (cellW + spacing_.x) + cellW * 0.5f, -(top + rowH * 0.5f)});
        }
        top += rowH + spacing_.y;
    }
    // Each row added spacing after itself, so the last one's is taken off.
    if (!items.empty()) top -= spacing_.y;
    if (fitHeight_) {
        // The height in the size delta: with anchors level in y it is the height itself.
        Vec2 sd = self->sizeDelta();
        // span is the height that comes from the anchors. With a size of 280 and a delta of -20 it
        // is 300, so a wanted height of 500 needs a delta of 200.
        float span = self->size().y - sd.y;
        self->setSizeDelta({sd.x, top + padBottom_ - span});
    }
}

std::vector<UIListLayout*> UIListLayout::active() {
    std::vector<UIListLayout*> out;
    for (auto* l : registry())
        if (l->isActiveAndEnabled()) out.push_back(l);
    // Inner lists first, so an outer list sees their fitted heights.
    std::stable_sort(out.begin(), out.end(), [](UIListLayout* a, UIListLayout* b) {
        return depthOf(a->transform()) > depthOf(b->transform());
    });
    return out;
}

void UIListLayout::engineEnable() {
    auto& r = registry();
    // The search keeps a list from being entered twice and so applied twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void UIListLayout::engineDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
