/*
 * Creates the achievement manager and, given a canvas, the banner that announces an unlocked
 * character. The banner holds one child for each achievement, in the achievements' order, with the
 * character's portrait and a line in both languages. The caller's two lists and the hidden banner
 * are then handed to the manager, which shows and switches them. The character table must be ready
 * by then, as the portraits and names are read from it here.
 */
#include <string>

#include "Core/AchiveManager.h"
#include "Core/GameManager.h"
#include "Data/CharaData.h"
#include "Scenes/Hub/HomeParts.h"
#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// Which character each achievement brings, in the achievements' order.
constexpr int kUnlockedChara[AchiveManager::kCount] = {2, 3};

void noticeChild(Transform* banner, int achive) {
    const auto& list = CharaDataList::main().List;
    const int id = kUnlockedChara[achive];
    // Achievement 0 brings character 2, so the list needs at least three entries for it. With
    // fewer, the child is still built, with an empty portrait and no name.
    const CharaData* c = id < static_cast<int>(list.size()) ? &list[id] : nullptr;
    // The child carries the achievement's own name from the manager, which tells the otherwise
    // alike children apart.
    RectTransform* r = uiparts::stretchRect(AchiveManager::Name(static_cast<AchiveManager::Achive>(achive)), banner);
    Transform* t = &r->transform();
    UIImage* face = UIFactory::image("Portrait", t, {84, 84}, {-206, 0}, Color::white(), c ? c->thumb : Sprite{});
    face->setRaycastTarget(false);
    for (Vec2 at : {Vec2{-250, 34}, Vec2{-160, -34}, Vec2{236, 30}}) {
        UIImage* s = UIFactory::image("Sparkle", t, {18, 14}, at, Color::white(), SpriteLibrary::get("ui_hub_sparkle"));
        s->setRaycastTarget(false);
    }
    UIText* title = uiparts::label("Title", t, "", 26, {400, 34}, {50, 20}, {1.0f, 0.86f, 0.3f, 1},
                                   static_cast<int>(TextAlign::MiddleLeft));
    BilingualText::Attach(title, "新しいキャラクターが解放された！", "New character unlocked!")->setBestFit(true, 14);
    const std::string jp = c ? c->charaName : "", en = c ? c->charaNameEn : "";
    UIText* lineText = uiparts::label("Line", t, "", 20, {400, 30}, {50, -18}, {1, 0.96f, 0.9f, 1},
                                      static_cast<int>(TextAlign::MiddleLeft));
    BilingualText::Attach(lineText, jp + "がキャンプで選べるようになった。", en + " can now be chosen in the camp.")
        ->setBestFit(true, 12);
}
}  // namespace

AchiveManager* addAchiveManager(Transform* canvasRoot, const std::vector<SceneObject*>& locked,
                                const std::vector<SceneObject*>& unlocked) {
    auto* o = SceneObject::create("AchiveManager");
    auto* manager = o->addComponent<AchiveManager>();
    manager->lockCharacter = locked;
    manager->unlockCharacter = unlocked;
    // Without a canvas the manager still gets its lists, but uiNotice is left as it was.
    if (!canvasRoot) return manager;
    // A banner under the stage clock, over the run display.
    UIImage* banner = UIFactory::image("AchiveNotice", canvasRoot, {580, 110}, {0, -140}, Color::white(),
                                       SpriteLibrary::get("ui_hub_notice"));
    banner->setType(UIImage::Type::Sliced);
    banner->setBorderScale(2.0f);
    banner->setRaycastTarget(false);
    banner->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    for (int i = 0; i < AchiveManager::kCount; ++i) noticeChild(&banner->object()->transform(), i);
    // Hidden as a whole only once its children are built; they are left active themselves.
    banner->object()->setActive(false);
    manager->uiNotice = banner->object();
    return manager;
}

}  // namespace Quillbrook::Mirelight
