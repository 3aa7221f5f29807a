#pragma once
#include <string>

#include <vector>

#include "Data/FlowAssets.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class TitleScript;

// Look and layout shared by the boot, title, intro card, credits and
// continue screens.
namespace flowui {
inline constexpr engine::Color kGold{1.0f, 0.86f, 0.42f, 1};
inline constexpr engine::Color kPaper{0.96f, 0.95f, 0.90f, 1};
inline constexpr engine::Color kInk{0.16f, 0.10f, 0.06f, 1};
inline constexpr engine::Color kShadow{0.05f, 0.03f, 0.10f, 0.85f};

// The game's name as a logo: gold letters over a dark drop shadow.
void logo(engine::Transform* parent, int size, engine::Vec2 at, float width = 900);
// A paper button with a dark label (what the label says is set by the caller).
engine::UIButton* paperButton(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at,
                              int fontSize);
// A dark glass button with a light label.
engine::UIButton* glassButton(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 at,
                              int fontSize);
engine::UIText* buttonLabel(engine::UIButton* button);
// Credits lines as rows under a parent that lays them out top-down (a list
// layout: a scroll view's content, a column of the credits roll). The
// credits' first heading is the game's name and is drawn large.
void creditsRows(engine::Transform* parent, const std::vector<CreditsLine>& lines, size_t from, size_t to, float width);
// The height creditsRows gives lines [from, to), with `spacing` between rows.
float creditsHeight(const std::vector<CreditsLine>& lines, size_t from, size_t to, float spacing);
}  // namespace flowui

}  // namespace Quillbrook::Mirelight
