#include "Flow/TitleWalker.h"
#include "Run/Player.h"
#include "Scenes/Run/Stage1Parts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Canvas.h"

namespace Quillbrook::Mirelight {
namespace {
// World units between the screen's middle and the character.
constexpr float kTitleCharacterOffset = 10.0f;
}  // namespace

void makeTitleRun(Stage1Parts& parts) {
    if (parts.player) parts.player->m_autoWalker = parts.player->object()->addComponent<TitleWalker>();
    // Not drawn, so neither the pointer, the arrows nor a submit key reach
    // its buttons; its scripts keep running for the run they belong to.
    if (parts.canvas) parts.canvas->setEnabled(false);
    // The title's menu stands in the middle: the camera keeps the character
    // walking to its right, in plain sight.
    if (parts.camera)
        if (auto* follow = parts.camera->object()->getComponent<engine::FollowCamera>())
            follow->setOffset({-kTitleCharacterOffset, follow->offset().y});
}

}  // namespace Quillbrook::Mirelight
