#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;
class UIButton;
class UIImage;
class UIScrollView;
class UISlider;
class UIText;
class UIToggle;

// Ready-made controls for scene builders: each makes the objects, wires them
// and gives them a plain look that the caller restyles. Sizes and positions
// are UI units; elements are anchored at the parent's centre unless said.
class UIFactory {
public:
    // A root canvas (with its rect transform) in the scene being built.
    static Canvas* canvas(const std::string& name = "Canvas", int sortingOrder = 0);
    static RectTransform* rect(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {});
    static UIImage* image(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {},
                          const Color& color = Color::white(), const Sprite& sprite = {});
    static UIText* text(const std::string& name, Transform* parent, const std::string& text, int fontSize, Vec2 size,
                        Vec2 position = {}, TextAlign align = TextAlign::MiddleCenter);
    // An image with a button and a centred label child named "Label".
    static UIButton* button(const std::string& name, Transform* parent, const std::string& label, Vec2 size,
                            Vec2 position = {});
    // Children "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
    static UISlider* slider(const std::string& name, Transform* parent, Vec2 size, Vec2 position, float min, float max,
                            float value, bool wholeNumbers);
    // A box ("Background" with "Checkmark") and a "Label" to its right.
    static UIToggle* toggle(const std::string& name, Transform* parent, const std::string& label, Vec2 size,
                            Vec2 position = {}, bool on = false);
    // A framed "Viewport" (masked) with a "Content" that lays out its rows
    // top-down, rowSpacing apart, and grows with them. Add rows under
    // scroll->content() with their height in their size.
    static UIScrollView* scrollView(const std::string& name, Transform* parent, Vec2 size, Vec2 position = {},
                                    float rowSpacing = 4);
};

}  // namespace engine
