#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

// An element that takes another place, size or look by the size class of
// its canvas (Wide, Compact, Tall): the Wide look is the element as it was
// built, captured when this is added; a Compact or a Tall look replaces the
// parts it sets. A part a class leaves unset falls back: Tall to Compact,
// Compact to Wide. Parts no class sets are never touched. The look is applied when the element first wakes and
// whenever its canvas changes class (a phone turned, a window resized), so
// a script may move the element in between (a panel sliding in) without
// being overruled every frame. Plain data: a copied row keeps its looks.
class UIAdaptive : public Component {
public:
    struct Look {
        std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
        std::optional<Vec2> scale;     // the transform's local scale (x, y)
        std::optional<int> fontSize;   // a text on the same object
        std::optional<bool> shown;     // the object's own active flag
        std::optional<Vec2> cellSize;  // a list layout on the same object
        std::optional<Vec2> spacing;   //  "
        std::optional<int> columns;    //  "
    };

    UIAdaptive() = default;
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    // The element's adaptive looks, added (with its current look as the Wide
    // one) when it has none yet.
    static UIAdaptive& of(SceneObject& o);
    UIAdaptive& in(UISizeClass c, const Look& look);
    // Shorthands for the usual change: another place (and size).
    UIAdaptive& at(UISizeClass c, Vec2 position);
    UIAdaptive& at(UISizeClass c, Vec2 position, Vec2 size);
    const Look& look(UISizeClass c) const { return looks_[static_cast<int>(c)]; }

    // The look for this class now, whatever was applied last.
    void apply(UISizeClass c);
    // Every element whose canvas changed class since its look was applied
    // (the UI's layout pass calls it before the pointer and before drawing).
    static void applyAll();

protected:
    void awake() override;
    void engineDestroy() override;

private:
    void capture();
    template <class T>
    std::optional<T> pick(std::optional<T> Look::*part, UISizeClass c) const;

    Look looks_[3];
    Look base_;  // the element as built
    int applied_ = -1;
    bool registered_ = false;
};

}  // namespace engine
