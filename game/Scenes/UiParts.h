#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIAdaptive.h"

namespace engine {
class Component;
class RectTransform;
class SceneObject;
class Transform;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

// Small layout helpers every screen's builder shares.
namespace Quillbrook::Mirelight::uiparts {

// The object's rect transform (added when missing), sized and placed.
engine::RectTransform* rectOn(engine::SceneObject& o, engine::Vec2 size, engine::Vec2 at = {});
// A sprite that takes no pointer input.
engine::UIImage* image(const std::string& name, engine::Transform* parent, const char* sprite, engine::Vec2 size,
                       engine::Vec2 at);
engine::RectTransform* stretchRect(const std::string& name, engine::Transform* parent);
// A darkening veil over everything behind a window.
void dimmer(engine::Transform* parent, float alpha);
engine::UIText* label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                      engine::Vec2 box, engine::Vec2 at, engine::Color color, int align);
engine::UIImage* sliced(const std::string& name, engine::Transform* parent, const char* sprite, engine::Vec2 size,
                        engine::Vec2 at, float borderScale);
// Looks for UIAdaptive. stretch: over the parent between the anchors, inset
// by the margins (UI units, inward). pin: anchored (and pivoted) at a point
// of the parent, at an offset from it, of a size. band: across the parent's
// top, `top` below its edge, `height` high, inset left and right.
engine::UIAdaptive::Look stretch(engine::Vec2 anchorMin, engine::Vec2 anchorMax, float left, float bottom, float right,
                                 float top);
engine::UIAdaptive::Look pin(engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size);
// Anchored at a point of the parent with its own middle there (at an offset).
engine::UIAdaptive::Look centred(engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size);
engine::UIAdaptive::Look band(float left, float right, float top, float height);
// The element's adaptive looks (UIAdaptive::of).
engine::UIAdaptive& adapt(engine::Component* on);
// A control a finger can press: its hit area at least 48 x 48 units.
void fingerSized(engine::Component* control);

// A gauge that shows a value and takes no input.
engine::UISlider* gauge(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at,
                        engine::Color fill);

}  // namespace Quillbrook::Mirelight::uiparts
