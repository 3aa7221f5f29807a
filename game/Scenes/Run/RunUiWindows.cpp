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
#include "engine/ui/UIAdaptive.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr Color kGold{1.0f, 0.86f, 0.42f, 1};
constexpr Color kPaper{0.96f, 0.95f, 0.90f, 1};

// The offers are laid out 25 units apart; the column is scaled so a panel
// is a comfortable touch target (80 UI units tall on the reference screen,
// 63 on a phone held sideways, 55 upright) and its offer text stays
// readable (12 units at least: the panel's text never fits below 5).
constexpr float kPanelScale = 3.2f;
constexpr float kPanelScaleSideways = 2.72f;
constexpr float kPanelScaleUpright = 2.4f;
using uiparts::adapt;
using uiparts::centred;
using uiparts::pin;

engine::UIAdaptive::Look scaled(engine::UIAdaptive::Look l, float s) {
    l.scale = Vec2{s, s};
    return l;
}
// The wheel is laid out in small units too (cursors 56 from the centre).
constexpr float kWheelScale = 2.6f;
}  // namespace

LevelUp* buildLevelUpWindow(Transform* root) {
    RectTransform* win = uiparts::stretchRect("LevelUp", root);
    win->transform().setLocalScale({0, 0, 1});
    Transform* w = &win->transform();

    uiparts::dimmer(w, 0.6f);

    // Wide: a 900 x 444 window, the title, level and portrait at the left of
    // the offers. A phone held sideways: the window fills the screen, the
    // left column narrower. Upright: the title, level and portrait on top,
    // the offers under them across the screen.
    UIImage* frame = uiparts::sliced("Window", w, "ui_run_window", {900, 444}, {0, 0}, 3);
    adapt(frame)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 6, 6, 6, 6))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0}, {1, 1}, 4, 4, 4, 4));
    // The portrait's side: the window keeps the portrait left of this column's middle.
    RectTransform* left = uiparts::stretchRect("LeftColumn", w);
    left->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    left->setSizeDelta({290, 444});
    left->setAnchoredPosition({-300, 0});
    adapt(left)
        .in(UISizeClass::Compact, pin({0, 0.5f}, {10, 0}, {200, 360}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, 200}, {392, 230}));
    Transform* lt = &left->transform();
    UIImage* back = uiparts::sliced("PortraitBack", lt, "ui_run_card", {170, 170}, {0, -70}, 2);
    adapt(back)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, -70}, {150, 150}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {-110, -20}, {150, 150}));
    auto* level =
        uiparts::label("Level", lt, "Lv 2", 40, {260, 52}, {0, 60}, kPaper, static_cast<int>(TextAlign::MiddleCenter));
    adapt(level)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, 54}, {190, 48}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {80, -40}, {220, 48}));
    auto* title =
        uiparts::label("Title", lt, "", 24, {290, 90}, {0, 165}, kGold, static_cast<int>(TextAlign::MiddleCenter));
    adapt(title)
        .in(UISizeClass::Compact, centred({0.5f, 0.5f}, {0, 130}, {196, 76}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {80, 40}, {230, 80}));
    title->setBestFit(true, 12);
    title->setLineSpacing(1.15f);

    auto* portraitObj = SceneObject::create("Portrait", lt);
    auto* pr = portraitObj->addComponent<RectTransform>();
    pr->setSizeDelta({135, 135});
    pr->setAnchoredPosition({0, -70});
    UIAdaptive::Look portraitSideways;
    portraitSideways.position = Vec2{0, -70};
    UIAdaptive::Look portraitUpright;
    portraitUpright.position = Vec2{-110, -20};
    adapt(pr).in(UISizeClass::Compact, portraitSideways).in(UISizeClass::Tall, portraitUpright);
    auto* portrait = portraitObj->addComponent<UIImage>();
    portrait->setRaycastTarget(false);
    portrait->setPreserveAspect(true);
    portraitObj->setActive(false);

    // The offers' side: the window keeps the column right of this one's middle.
    RectTransform* right = uiparts::stretchRect("RightColumn", w);
    right->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    right->setSizeDelta({520, 400});
    right->setAnchoredPosition({125, 0});
    adapt(right)
        .in(UISizeClass::Compact, pin({1, 0.5f}, {-10, 0}, {440, 340}))
        .in(UISizeClass::Tall, centred({0.5f, 0.5f}, {0, -60}, {392, 300}));
    auto* column = SceneObject::create("Panels", &right->transform());
    auto* col = column->addComponent<RectTransform>();
    col->setSizeDelta({160, 100});
    col->setAnchoredPosition({0, 120});
    column->transform().setLocalScale({kPanelScale, kPanelScale, 1});
    UIAdaptive::Look sideways;
    sideways.position = Vec2{0, 1.5f * 25 * kPanelScaleSideways};
    UIAdaptive::Look upright;
    upright.position = Vec2{0, 100};
    adapt(col)
        .in(UISizeClass::Compact, scaled(sideways, kPanelScaleSideways))
        .in(UISizeClass::Tall, scaled(upright, kPanelScaleUpright));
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

    // A phone held sideways gets a slightly smaller wheel (the five rewards
    // around it must fit across); upright a smaller one still, high up, its
    // rewards in a column under it, laid out at 2.4 units a unit as well.
    auto* wheelObj = SceneObject::create("Wheel", r);
    auto* wheel = wheelObj->addComponent<RectTransform>();
    wheel->setSizeDelta({120, 120});
    wheel->setAnchoredPosition({0, 6});
    wheelObj->transform().setLocalScale({kWheelScale, kWheelScale, 1});
    UIAdaptive::Look sidewaysWheel;
    sidewaysWheel.scale = Vec2{2.4f, 2.4f};
    sidewaysWheel.position = Vec2{0, 12};
    UIAdaptive::Look uprightWheel;
    uprightWheel.scale = Vec2{1.6f, 1.6f};
    uprightWheel.position = Vec2{0, 220};
    adapt(wheel).in(UISizeClass::Compact, sidewaysWheel).in(UISizeClass::Tall, uprightWheel);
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
    UIAdaptive::Look uprightRewards;
    uprightRewards.scale = Vec2{1.5f, 1.5f};
    adapt(rewards->getComponent<RectTransform>()).in(UISizeClass::Tall, uprightRewards);
    SceneObject* reward0 = UITemplate::Make(Prefab::find("RunUi/RewardPanel"), &rewards->transform());
    reward0->setActive(false);

    auto* hint =
        uiparts::label("Hint", r, "", 20, {600, 30}, {0, -242}, kPaper, static_cast<int>(TextAlign::MiddleCenter));
    hint->setBestFit(true, 12);
    adapt(hint)
        .in(UISizeClass::Compact, pin({0.5f, 0}, {0, 6}, {600, 30}))
        .in(UISizeClass::Tall, pin({0.5f, 0.5f}, {0, 390}, {392, 30}));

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
