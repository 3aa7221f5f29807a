// The run display, the result panel, the boss introduction and the touch controls.
#include "Core/GameManager.h"
#include "Input/EnterButtonView.h"
#include "Input/OnScreenStick.h"
#include "Run/BossArrow.h"
#include "Run/BossEffectScript.h"
#include "Run/GameUI.h"
#include "Run/HUD.h"
#include "Run/Result.h"
#include "Scenes/Run/RunUiParts.h"
#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
#include "UI/UITemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr Color kGold{1.0f, 0.86f, 0.42f, 1};
constexpr Color kPaper{0.96f, 0.95f, 0.90f, 1};
constexpr int kLeft = static_cast<int>(TextAlign::MiddleLeft);
constexpr int kCenter = static_cast<int>(TextAlign::MiddleCenter);
constexpr int kRight = static_cast<int>(TextAlign::MiddleRight);

// The item icons sit 8 units apart; the grid is scaled to thumb size.
constexpr float kGridScale = 3.6f;

void anchorTopLeft(RectTransform* r) {
    r->setAnchors({0, 1}, {0, 1});
    r->setPivot({0, 1});
}
void anchorTop(RectTransform* r) {
    r->setAnchors({0.5f, 1}, {0.5f, 1});
    r->setPivot({0.5f, 1});
}
}  // namespace

GameUI* buildRunDisplay(Transform* root) {
    RectTransform* ui = uiparts::stretchRect("GameUI", root);
    Transform* t = &ui->transform();

    // Experience along the very top edge.
    UISlider* exp = uiparts::gauge("ExpBar", t, {0, 12}, {0, 0}, {0.45f, 0.80f, 1.0f, 1});
    auto* er = exp->object()->getComponent<RectTransform>();
    er->setAnchors({0, 1}, {1, 1});
    er->setPivot({0.5f, 1});
    er->setOffsets({0, -12}, {0, 0});
    exp->object()->addComponent<HUD>()->type = HUD::InfoType::Exp;

    // Time left, top centre on a plate.
    UIImage* plate = uiparts::sliced("TimePlate", t, "ui_run_bar", {150, 46}, {0, -18}, 2);
    anchorTop(plate->rectTransform());
    UIText* time = uiparts::label("Time", &plate->transform(), "", 32, {150, 46}, {}, kPaper, kCenter);

    // Level and kills under the menu button; the item icons below them.
    UIImage* infoPlate = uiparts::sliced("InfoPlate", t, "ui_run_bar", {132, 64}, {12, -62}, 2);
    anchorTopLeft(infoPlate->rectTransform());
    Transform* ip = &infoPlate->transform();
    UIText* level = uiparts::label("Level", ip, "Lv.1", 24, {110, 28}, {10, 14}, kGold, kLeft);
    UIImage* skull = uiparts::sliced("Skull", ip, "ui_run_skull", {20, 20}, {-46, -15}, 1);
    skull->setType(UIImage::Type::Simple);
    UIText* kills = uiparts::label("Kills", ip, "0", 22, {80, 28}, {20, -15}, kPaper, kLeft);

    auto* grid = SceneObject::create("ItemGrid", t);
    auto* gr = grid->addComponent<RectTransform>();
    anchorTopLeft(gr);
    gr->setSizeDelta({40, 16});
    gr->setAnchoredPosition({12, -134});
    grid->transform().setLocalScale({kGridScale, kGridScale, 1});
    SceneObject* slot0 = UITemplate::Make(Prefab::find("RunUi/IconSlot"), &grid->transform());

    // The boss bar takes the time's place while a boss lives (the stage time
    // has run out by then, and the time text is empty).
    UIImage* bossPlate = uiparts::sliced("BossBar", t, "ui_run_plate", {580, 46}, {0, -18}, 2);
    RectTransform* boss = bossPlate->rectTransform();
    anchorTop(boss);
    UIText* bossName =
        uiparts::label("BossLabel", &boss->transform(), "BOSS", 22, {170, 30}, {-187, 0}, {1, 0.45f, 0.45f, 1}, kLeft);
    bossName->setBestFit(true, 12);
    UISlider* bossGauge = uiparts::gauge("Gauge", &boss->transform(), {270, 24}, {33, 0}, {0.95f, 0.25f, 0.30f, 1});
    UIText* vital = uiparts::label("Vital", &boss->transform(), "", 22, {80, 30}, {230, 0}, kPaper, kRight);
    boss->object()->setActive(false);

    auto* g = ui->object()->addComponent<GameUI>();
    g->m_template = slot0->getComponent<RectTransform>();
    g->m_timeText = time;
    g->m_timePlate = plate->object();
    g->m_levelText = level;
    g->m_killText = kills;
    g->m_bossHpBarMain = boss;
    g->m_bossHpBarGauge = bossGauge;
    g->m_bossVitalText = vital;
    g->m_bossNameText = bossName;
    return g;
}

Result* buildResultPanel(Transform* root) {
    RectTransform* panel = uiparts::stretchRect("Result", root);
    Transform* t = &panel->transform();
    uiparts::dimmer(t, 0.65f);
    uiparts::sliced("Window", t, "ui_run_window", {640, 460}, {0, 0}, 3);
    UIText* lose = uiparts::label("LoseTitle", t, "", 56, {560, 70}, {0, 180}, {1.0f, 0.42f, 0.42f, 1}, kCenter);
    UIText* win = uiparts::label("WinTitle", t, "", 56, {560, 70}, {0, 180}, kGold, kCenter);
    lose->setBestFit(true, 24);
    win->setBestFit(true, 24);
    UIText* summary = uiparts::label("Summary", t, "", 24, {580, 34}, {0, 128}, kPaper, kCenter);
    summary->setBestFit(true, 12);

    auto* r = panel->object()->addComponent<Result>();
    // The weapons in two columns of five, most damage first: icon, name and
    // level, then what it dealt and how many it finished.
    constexpr Color kFigures{0.70f, 0.86f, 1.0f, 1};
    r->m_weaponHeader = uiparts::label("WeaponsLabel", t, "", 18, {580, 24}, {0, 96}, kGold, kLeft);
    for (int i = 0; i < 10; ++i) {
        auto* cell = SceneObject::create("Weapon" + std::to_string(i), t);
        uiparts::rectOn(*cell, {296, 38}, {i % 2 == 0 ? -150.0f : 150.0f, 64.0f - 40.0f * static_cast<float>(i / 2)});
        Transform* c = &cell->transform();
        Result::WeaponRow row;
        row.root = cell;
        row.icon = uiparts::image("Icon", c, "icon_item0", {30, 30}, {-130, 0});
        row.icon->setPreserveAspect(true);
        row.name = uiparts::label("Name", c, "", 18, {170, 20}, {-20, 9}, kPaper, kLeft);
        row.name->setBestFit(true, 10);
        row.level = uiparts::label("Level", c, "", 16, {60, 20}, {114, 9}, kGold, kRight);
        row.damage = uiparts::label("Damage", c, "", 16, {140, 18}, {-35, -10}, kFigures, kLeft);
        row.damage->setBestFit(true, 9);
        row.kills = uiparts::label("Kills", c, "", 16, {104, 18}, {92, -10}, kFigures, kLeft);
        row.kills->setBestFit(true, 9);
        cell->setActive(false);
        r->m_weaponRows.push_back(row);
    }
    // Every other item taken: its icon with its level under it.
    r->m_itemsLabel = uiparts::label("ItemsLabel", t, "", 18, {580, 24}, {0, -134}, kGold, kLeft);
    for (int i = 0; i < 12; ++i) {
        const float x = -262.0f + 46.0f * static_cast<float>(i);
        UIImage* icon = uiparts::image("Item" + std::to_string(i), t, "icon_item0", {28, 28}, {x, -160});
        icon->setPreserveAspect(true);
        icon->object()->setActive(false);
        UIText* lv = uiparts::label("ItemLevel" + std::to_string(i), t, "", 14, {46, 16}, {x, -183}, kPaper, kCenter);
        lv->object()->setActive(false);
        r->m_itemIcons.push_back(icon);
        r->m_itemLevels.push_back(lv);
    }
    UIText* hint = uiparts::label("Hint", t, "", 20, {580, 28}, {0, -210}, {0.75f, 0.80f, 1.0f, 1}, kCenter);
    hint->setBestFit(true, 10);

    r->titles = {lose->object(), win->object()};
    r->m_summaryText = summary;
    r->m_hintText = hint;
    panel->object()->setActive(false);
    return r;
}

BossEffectScript* buildBossCutIn(Transform* root) {
    RectTransform* fx = uiparts::stretchRect("BossEffect", root);
    // Everything of the cut-in is clipped to a column down the middle, so its
    // bands and warning strips leave the display's corners (menu, level,
    // items, coins, the enter button) readable. The picture window fits in it.
    auto* stage = SceneObject::create("Stage", &fx->transform());
    auto* sr = stage->addComponent<RectTransform>();
    sr->setAnchors({0.5f, 0}, {0.5f, 1});
    sr->setOffsets({-280, 0}, {280, 0});
    stage->addComponent<UIMask>();
    Transform* t = &stage->transform();

    UIImage* band = uiparts::sliced("Band", t, "ui_run_band", {1400, 44}, {}, 3);
    UIImage* frame = uiparts::sliced("Frame", t, "ui_run_frame", {376, 28}, {}, 3);
    frame->object()->addComponent<UIMask>();
    Transform* ft = &frame->transform();
    auto* picObj = SceneObject::create("Picture", ft);
    auto* pr = picObj->addComponent<RectTransform>();
    pr->setSizeDelta({260, 260});
    pr->setAnchoredPosition({0, 40});
    auto* picture = picObj->addComponent<UIImage>();
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);
    UIText* logo = uiparts::label("Logo", ft, "", 22, {470, 30}, {0, -112}, kGold, kCenter);
    logo->setBestFit(true, 12);
    UIText* name = uiparts::label("Name", ft, "", 40, {470, 50}, {0, -152}, kPaper, kCenter);
    name->setBestFit(true, 16);

    UIImage* w1 = uiparts::sliced("Warning1", t, "ui_run_warning", {2688, 52}, {-624, 232}, 1);
    w1->setType(UIImage::Type::Simple);
    UIImage* w2 = uiparts::sliced("Warning2", t, "ui_run_warning", {2688, 52}, {624, -232}, 1);
    w2->setType(UIImage::Type::Simple);

    auto* b = fx->object()->addComponent<BossEffectScript>();
    b->m_underT = band->rectTransform();
    b->m_maskT = frame->rectTransform();
    b->m_warning1 = w1->rectTransform();
    b->m_warning2 = w2->rectTransform();
    b->m_mainImage = picture;
    b->m_logoText = logo;
    b->m_nameText = name;
    fx->object()->setActive(false);
    return b;
}

BossArrow* buildBossArrow(Transform* root) {
    RectTransform* area = uiparts::stretchRect("BossArrow", root);
    UIImage* arrow = uiparts::image("Arrow", &area->transform(), "ui_run_boss_arrow", {44, 40}, {});
    arrow->object()->setActive(false);
    auto* b = area->object()->addComponent<BossArrow>();
    b->m_arrow = arrow->rectTransform();
    return b;
}

UIButton* buildEnterButton(Transform* root) {
    UIButton* b = UIFactory::button("EnterButton", root, "", {112, 112}, {-22, 22});
    auto* r = b->object()->getComponent<RectTransform>();
    r->setAnchors({1, 0}, {1, 0});
    r->setPivot({1, 0});
    if (auto* img = b->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get("ui_run_enter"));
        img->setColor(Color::white());
    }
    if (auto* l = b->object()->transform().find("Label")) {
        if (auto* text = l->object()->getComponent<UIText>()) {
            BilingualText::Attach(text, "決定", "OK");
            text->setFontSize(30);
        }
    }
    b->setSubmitTarget(true);
    b->setNavigable(false);
    // Drawn only for a touch player, and only while it has something to do.
    b->object()->addComponent<EnterButtonView>();
    return b;
}

OnScreenStick* buildStick(Transform* root, Canvas* canvas) {
    RectTransform* area = uiparts::stretchRect("Stick", root);
    auto* base = SceneObject::create("StickBase", &area->transform());
    auto* br = base->addComponent<RectTransform>();
    br->setSizeDelta({136, 136});
    base->addComponent<UIImage>(SpriteLibrary::get("ui_run_stick_base"))->setRaycastTarget(false);
    base->setActive(false);
    auto* knob = SceneObject::create("StickThumb", &area->transform());
    auto* kr = knob->addComponent<RectTransform>();
    kr->setSizeDelta({64, 64});
    knob->addComponent<UIImage>(SpriteLibrary::get("ui_run_stick_thumb"))->setRaycastTarget(false);
    knob->setActive(false);
    auto* stick = area->object()->addComponent<OnScreenStick>();
    stick->m_base = br;
    stick->m_thumb = kr;
    stick->m_canvas = canvas;
    stick->m_radius = 64;
    return stick;
}

}  // namespace Quillbrook::Mirelight
