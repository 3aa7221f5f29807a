#include "Scenes/Flow/NoticeCanvas.h"

#include "Flow/SaveNoticeScript.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void buildNoticeCanvas() {
    if (SaveNoticeScript::instance) return;
    engine::Canvas* canvas = engine::UIFactory::canvas("NoticeCanvas", 10000);
    engine::Transform* root = &canvas->transform();
    // A dark strip at the top, below the coin counter and the menu button,
    // that never takes a tap meant for what lies under it.
    auto* panel = engine::UIFactory::image("SaveNotice", root, {620, 44}, {0, -88}, {0.08f, 0.05f, 0.12f, 0.88f});
    panel->setRaycastTarget(false);
    panel->object()->getComponent<engine::RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});
    auto* text = engine::UIFactory::text("Text", &panel->transform(), "", 20, {600, 40});
    text->setBestFit(true, 12);
    text->setColor({1.0f, 0.86f, 0.55f, 1});

    auto* notice = canvas->object()->addComponent<SaveNoticeScript>();
    notice->m_panel = panel->object();
    notice->m_text = text;
    engine::SceneManager::dontDestroyOnLoad(canvas->object());
}

}  // namespace Quillbrook::Mirelight
