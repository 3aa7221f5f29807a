#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {
class SceneObject;
class Transform;
class UIButton;
class UIText;
}  // namespace engine

// The look of the options window's parts: its settings rows, the status
// rows and its plate buttons.
namespace Quillbrook::Mirelight::optionrows {

inline constexpr engine::Color kInk{0.16f, 0.10f, 0.06f, 1};
inline constexpr engine::Color kInkHot{0.60f, 0.14f, 0.05f, 1};
inline constexpr engine::Color kGold{1.0f, 0.86f, 0.42f, 1};
inline constexpr engine::Color kPaper{0.96f, 0.95f, 0.90f, 1};
inline constexpr engine::Color kSky{0.72f, 0.82f, 1.0f, 1};

// The row templates: a paper card as wide as its list, the name at the left
// and the control at the right end (so a wider list gives the name room).
void buildSliderRow(engine::SceneObject& root);
void buildUpDownRow(engine::SceneObject& root);
void buildCheckRow(engine::SceneObject& root);
void buildButtonRow(engine::SceneObject& root);
// One status row: the name on the left, the value on the right.
engine::SceneObject* statusRow(engine::Transform* parent);

// A dark plate with a light label (close, the pause menu's buttons).
engine::UIButton* plateButton(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);
// A plate button with a label in both languages.
engine::UIButton* labelledPlate(const std::string& name, engine::Transform* parent, const char* jp, const char* en,
                                engine::Color ink);
engine::UIText* bilingual(const std::string& name, engine::Transform* parent, const char* jp, const char* en, int size,
                          engine::Vec2 box, engine::Vec2 at, engine::Color color, engine::TextAlign align);

}  // namespace Quillbrook::Mirelight::optionrows
