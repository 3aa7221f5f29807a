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

class BossArrow;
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
// The arrow at the screen's edge toward a boss off screen.
BossArrow* buildBossArrow(engine::Transform* root);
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

}  // namespace Quillbrook::Mirelight
