#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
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
// A gauge that shows a value and takes no input.
engine::UISlider* gauge(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at,
                        engine::Color fill);

}  // namespace Quillbrook::Mirelight::uiparts
