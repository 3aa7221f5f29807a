// The two choice windows of a run: the level-up window and the roulette.
#include "Items/Item.h"
#include "Items/LevelUp.h"
#include "Items/RewardItemScript.h"
#include "Items/RouletteScript.h"
#include "Run/BossEffectScript.h"
#include "Scenes/Run/RunUiParts.h"
#include "Scenes/UiParts.h"
#include "UI/UITemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr Color kGold{1.0f, 0.86f, 0.42f, 1};
constexpr Color kPaper{0.96f, 0.95f, 0.90f, 1};

// The offers are laid out 25 units apart; the column is scaled so a panel
// is a comfortable touch target (80 UI units tall on the reference screen).
constexpr float kPanelScale = 3.2f;
// The wheel is laid out in small units too (cursors 56 from the centre).
constexpr float kWheelScale = 2.6f;
}  // namespace

LevelUp* buildLevelUpWindow(Transform* root) {
    RectTransform* win = uiparts::stretchRect("LevelUp", root);
    win->transform().setLocalScale({0, 0, 1});
    Transform* w = &win->transform();

    uiparts::dimmer(w, 0.6f);

    uiparts::sliced("Window", w, "ui_run_window", {900, 444}, {0, 0}, 3);
    uiparts::sliced("PortraitBack", w, "ui_run_card", {170, 170}, {-300, -70}, 2);
    auto* level = uiparts::label("Level", w, "Lv 2", 40, {260, 52}, {-300, 60}, kPaper,
                                 static_cast<int>(TextAlign::MiddleCenter));
    auto* title =
        uiparts::label("Title", w, "", 24, {290, 90}, {-300, 165}, kGold, static_cast<int>(TextAlign::MiddleCenter));
    title->setBestFit(true, 12);
    title->setLineSpacing(1.15f);

    auto* portraitObj = SceneObject::create("Portrait", w);
    auto* pr = portraitObj->addComponent<RectTransform>();
    pr->setSizeDelta({135, 135});
    pr->setAnchoredPosition({-300, -70});
    auto* portrait = portraitObj->addComponent<UIImage>();
    portrait->setRaycastTarget(false);
    portrait->setPreserveAspect(true);
    portraitObj->setActive(false);

    auto* column = SceneObject::create("Panels", w);
    auto* col = column->addComponent<RectTransform>();
    col->setSizeDelta({160, 100});
    col->setAnchoredPosition({125, 120});
    column->transform().setLocalScale({kPanelScale, kPanelScale, 1});
    SceneObject* first = UITemplate::Make(Prefab::find("RunUi/OfferPanel"), &column->transform());

    auto* lu = win->object()->addComponent<LevelUp>();
    lu->m_panelTemplate = first;
    lu->m_image = portrait;
    lu->m_titleText = title;
    lu->m_levelText = level;
    lu->m_itemPanelT = col;
    return lu;
}

RouletteScript* buildRoulette(Transform* root) {
    RectTransform* top = uiparts::stretchRect("Roulette", root);
    Transform* r = &top->transform();
    uiparts::dimmer(r, 0.45f);

    auto* wheelObj = SceneObject::create("Wheel", r);
    auto* wheel = wheelObj->addComponent<RectTransform>();
    wheel->setSizeDelta({120, 120});
    wheel->setAnchoredPosition({0, 6});
    wheelObj->transform().setLocalScale({kWheelScale, kWheelScale, 1});
    Transform* wt = &wheelObj->transform();

    auto* shadow = SceneObject::create("Shadow", wt);
    shadow->addComponent<RectTransform>()->setSizeDelta({108, 108});
    shadow->getComponent<RectTransform>()->setAnchoredPosition({1.5f, -2});
    auto* sh = shadow->addComponent<UIImage>(SpriteLibrary::get("ui_run_disc"));
    sh->setColor({0, 0, 0, 0.45f});
    sh->setRaycastTarget(false);

    auto* baseObj = SceneObject::create("Base", wt);
    baseObj->addComponent<RectTransform>()->setSizeDelta({100, 100});
    auto* segments = SceneObject::create("Segments", &baseObj->transform());
    segments->addComponent<RectTransform>()->setSizeDelta({100, 100});
    segments->transform().setLocalScale({-1, 1, 1});
    SceneObject* seg0 = UITemplate::Make(Prefab::find("RunUi/Segment"), &segments->transform());
    auto* icons = SceneObject::create("Icons", &baseObj->transform());
    icons->addComponent<RectTransform>()->setSizeDelta({100, 100});
    SceneObject* icon0 = UITemplate::Make(Prefab::find("RunUi/SegmentIcon"), &icons->transform());

    auto* rim = SceneObject::create("Rim", wt);
    rim->addComponent<RectTransform>()->setSizeDelta({106, 106});
    rim->addComponent<UIImage>(SpriteLibrary::get("ui_run_rim"))->setRaycastTarget(false);
    auto* hub = SceneObject::create("Hub", wt);
    hub->addComponent<RectTransform>()->setSizeDelta({13, 13});
    hub->addComponent<UIImage>(SpriteLibrary::get("ui_run_hub"))->setRaycastTarget(false);

    // Cursors in a holder of their own, so later copies stay under the reward panels.
    auto* cursors = SceneObject::create("Cursors", wt);
    cursors->addComponent<RectTransform>()->setSizeDelta({100, 100});
    SceneObject* cursor0 = UITemplate::Make(Prefab::find("RunUi/Cursor"), &cursors->transform());
    cursor0->setActive(false);

    auto* rewards = SceneObject::create("Rewards", wt);
    rewards->addComponent<RectTransform>()->setSizeDelta({100, 100});
    SceneObject* reward0 = UITemplate::Make(Prefab::find("RunUi/RewardPanel"), &rewards->transform());
    reward0->setActive(false);

    auto* hint =
        uiparts::label("Hint", r, "", 20, {600, 30}, {0, -242}, kPaper, static_cast<int>(TextAlign::MiddleCenter));

    auto* rs = top->object()->addComponent<RouletteScript>();
    rs->m_template = seg0->getComponent<UIImage>();
    rs->m_iconTemplate = icon0->getComponent<UIImage>();
    rs->m_base = &baseObj->transform();
    rs->m_cursorTemplate = cursor0->getComponent<UIImage>();
    // Each added cursor points where a reward panel of that count lies, so
    // every panel can sit on its cursor's side: the two lower corners, then
    // the upper right and left, then the bottom.
    rs->m_cursorPos = {108, 252, 36, 324, 180};
    rs->m_rewardTemplate = reward0->getComponent<RewardItemScript>();
    rs->m_hintText = hint;
    top->object()->setActive(false);
    return rs;
}

}  // namespace Quillbrook::Mirelight
