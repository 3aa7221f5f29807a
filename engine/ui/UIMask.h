#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIFrame.h"

namespace engine {

// Clips the object's children to its rectangle (its on-screen bounds, for a
// turned element), both when drawn and for the pointer: a child scrolled out
// of a viewport is neither seen nor clicked.
class UIMask : public Component {
public:
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    // The clip in whole window pixels for a frame.
    static RectI clipRect(const UIFrame& frame);
};

}  // namespace engine
