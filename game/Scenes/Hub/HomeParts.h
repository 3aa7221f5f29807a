#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillbrook::Mirelight {

class AchiveManager;
class CharaSelectScript;
class CharacterChangeScript;
class EventViewerMoveScript;
class LevelUpShopWindowScript;
class ShopScript;
class StageMoveScript;

// What the hub's builders make, for the scene and its report.
struct HomeParts {
    std::vector<StageMoveScript*> gates;
    std::vector<CharacterChangeScript*> pickers;
    std::vector<engine::SceneObject*> lockedPlaceholders;  // per achievement
    std::vector<engine::SceneObject*> unlockedPickers;     // per achievement
    ShopScript* shop = nullptr;
    EventViewerMoveScript* gallery = nullptr;
    CharaSelectScript* panel = nullptr;
    LevelUpShopWindowScript* shopWindow = nullptr;
};

// The camp itself: ground, fence, props, gates, shop, gallery, pickers.
void buildHomeWorld(HomeParts& parts);
// The character card at the lower left.
CharaSelectScript* buildCharaPanel(engine::Transform* root);
// A note over a locked gate while the player stands at it: which stage
// must be cleared first.
void buildLockedGateHint(engine::Transform* root, const std::vector<StageMoveScript*>& gates);
// The offer of a run left unfinished: continue it or end it (top centre,
// shown only while the save offers one).
void buildResumeOffer(engine::Transform* root);
// The shop window (closed until the counter opens it).
LevelUpShopWindowScript* buildShopWindow(engine::Transform* root);
// The achievement notice and its manager; the hub passes its placeholders
// and pickers, a stage none.
AchiveManager* addAchiveManager(engine::Transform* canvasRoot, const std::vector<engine::SceneObject*>& locked,
                                const std::vector<engine::SceneObject*>& unlocked);
// The run report's `hub` section for these parts, while the scene lives.
void provideHubReport(const HomeParts& parts);

}  // namespace Quillbrook::Mirelight
