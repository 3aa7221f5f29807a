#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
class UIButton;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class BossEffectScript;
class GameUI;
class LevelUp;
class OnScreenStick;
class Result;
class RouletteScript;

// Builders of the stage's run screens, all under the stage canvas's root.
// Each returns the script the run manager is given.
GameUI* buildRunDisplay(engine::Transform* root);
LevelUp* buildLevelUpWindow(engine::Transform* root);
RouletteScript* buildRoulette(engine::Transform* root);
Result* buildResultPanel(engine::Transform* root);
BossEffectScript* buildBossCutIn(engine::Transform* root);
// The touch-sized enter button at the lower right: Z, Enter, Space and pad A
// press it; it is drawn only for a touch player while it can act (EnterButtonView).
engine::UIButton* buildEnterButton(engine::Transform* root);
OnScreenStick* buildStick(engine::Transform* root, engine::Canvas* canvas);
// The templates the screens copy rows from, and the chest box.
void registerRunUiPrefabs();
// The developer flag --lang en|jp (registers itself; calling it again is harmless).
void registerRunUiFlags();
// The boss introduction's texts and picture before the stage spawner hands over its own.
void setDefaultBossTexts(BossEffectScript& effect, int stageId);

namespace runui {
// Small layout helpers shared by the builders.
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
}  // namespace runui

}  // namespace Quillbrook::Mirelight
