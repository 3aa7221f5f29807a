// The run display, the result panel, the boss introduction and the touch controls.
#include "Core/GameManager.h"
#include "Input/DeviceWords.h"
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
#include "engine/ui/UIAdaptive.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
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
    // Upright the bar is narrower and sits under the item icons (the top is full).
    uiparts::adapt(boss).in(UISizeClass::Tall, uiparts::pin({0.5f, 1}, {0, -202}, {392, 46}));
    UIText* bossName =
        uiparts::label("BossLabel", &boss->transform(), "BOSS", 22, {170, 30}, {-187, 0}, {1, 0.45f, 0.45f, 1}, kLeft);
    uiparts::adapt(bossName).in(UISizeClass::Tall, uiparts::centred({0.5f, 0.5f}, {-130, 0}, {116, 30}));
    bossName->setBestFit(true, 12);
    UISlider* bossGauge = uiparts::gauge("Gauge", &boss->transform(), {270, 24}, {33, 0}, {0.95f, 0.25f, 0.30f, 1});
    uiparts::adapt(bossGauge).in(UISizeClass::Tall, uiparts::centred({0.5f, 0.5f}, {18, 0}, {168, 24}));
    UIText* vital = uiparts::label("Vital", &boss->transform(), "", 22, {80, 30}, {230, 0}, kPaper, kRight);
    uiparts::adapt(vital).in(UISizeClass::Tall, uiparts::centred({0.5f, 0.5f}, {152, 0}, {76, 30}));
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
    uiparts::dimmer(&panel->transform(), 0.65f);
    // The window grows with its rows about its middle: the title, the run's
    // figures, a table of the weapons, the other items, how to go on. A phone
    // held sideways gets a tighter window, an upright one a narrower one
    // whose table and items take fewer columns.
    UIImage* window = uiparts::sliced("Window", &panel->transform(), "ui_run_window", {640, 300}, {0, 0}, 3);
    auto* rows = window->object()->addComponent<engine::UIListLayout>();
    rows->setPadding(20, 20, 28, 32);
    rows->setSpacing({0, 10});
    rows->setFitHeight(true);
    UIAdaptive::Look tight;
    tight.spacing = Vec2{0, 5};
    UIAdaptive::Look narrow;
    narrow.size = Vec2{392, 300};
    narrow.spacing = Vec2{0, 10};
    uiparts::adapt(rows).in(UISizeClass::Compact, tight).in(UISizeClass::Tall, narrow);
    uiparts::adapt(window).in(UISizeClass::Tall, narrow);
    Transform* t = &window->transform();
    RectTransform* titles = engine::UIFactory::rect("Titles", t, {600, 64});
    uiparts::adapt(titles).at(UISizeClass::Compact, {}, {600, 42});
    UIText* lose = uiparts::label("LoseTitle", &titles->transform(), "", 56, {}, {}, {1.0f, 0.42f, 0.42f, 1}, kCenter);
    UIText* win = uiparts::label("WinTitle", &titles->transform(), "", 56, {}, {}, kGold, kCenter);
    for (UIText* title : {lose, win}) {
        title->rectTransform()->stretch();
        title->setBestFit(true, 24);
    }
    UIText* summary = uiparts::label("Summary", t, "", 24, {580, 30}, {}, kPaper, kCenter);
    summary->setBestFit(true, 12);

    auto* r = panel->object()->addComponent<Result>();
    // Places a part of a table cell by the cell's left or right edge (the
    // cells' width follows the window's); the name takes what is left.
    auto edge = [](engine::Component* c, float side, float x, float width) {
        auto* rt = c->object()->getComponent<RectTransform>();
        rt->setAnchors({side, 0.5f}, {side, 0.5f});
        rt->setPivot({side, 0.5f});
        rt->setSizeDelta({width, 22});
        rt->setAnchoredPosition({x, 0});
    };
    auto nameSpan = [](engine::Component* c) {
        auto* rt = c->object()->getComponent<RectTransform>();
        rt->setAnchors({0, 0.5f}, {1, 0.5f});
        rt->setPivot({0, 0.5f});
        rt->setOffsets({28, -11}, {-148, 11});
    };
    // The weapons, a line each in two columns (one upright), most damage
    // first: icon, name, level, damage dealt, kills, under column titles.
    constexpr Color kFigures{0.70f, 0.86f, 1.0f, 1};
    auto grid = [&](const std::string& name, Vec2 cell) {
        RectTransform* g = engine::UIFactory::rect(name, t, {600, 10});
        auto* list = g->object()->addComponent<engine::UIListLayout>();
        list->setColumns(2);
        list->setCellSize(cell);
        list->setSpacing({12, 2});
        list->setFitHeight(true);
        UIAdaptive::Look oneColumn;
        oneColumn.columns = 1;
        // As wide as the window's rows from the start: the cells are laid
        // out inside it before the window lays it out.
        oneColumn.size = Vec2{352, 10};
        uiparts::adapt(list).in(UISizeClass::Tall, oneColumn);
        return g;
    };
    RectTransform* header = grid("WeaponsHeader", {0, 20});
    for (int i = 0; i < 2; ++i) {
        auto* cell = SceneObject::create("Titles" + std::to_string(i), &header->transform());
        uiparts::rectOn(*cell, {294, 20});
        // The titles in a holder of their own: the cell's being shown is the
        // size class's to say, theirs how many weapons there are.
        auto* titles = SceneObject::create("Texts", &cell->transform());
        uiparts::rectOn(*titles, {294, 20});
        Transform* c = &titles->transform();
        auto title = [&](const char* n, const char* jp, const char* en, TextAlign align) {
            UIText* l = uiparts::label(n, c, jp, 14, {}, {}, kGold, static_cast<int>(align));
            l->setBestFit(true, 12);
            BilingualText::Attach(l, jp, en);
            return l;
        };
        nameSpan(title("Weapon", "武器", "Weapon", TextAlign::MiddleLeft));
        edge(title("Level", "Lv", "Lv", TextAlign::MiddleRight), 1, -110, 34);
        edge(title("Damage", "ダメージ", "Damage", TextAlign::MiddleRight), 1, -48, 58);
        edge(title("Kills", "撃破", "Kills", TextAlign::MiddleRight), 1, -2, 40);
        // Upright there is one column, and one row of titles over it.
        if (i == 1) {
            r->m_secondTitles = titles;
            UIAdaptive::Look hidden;
            hidden.shown = false;
            engine::UIAdaptive::of(*cell).in(UISizeClass::Tall, hidden);
        }
    }
    r->m_weaponHeader = header->object();
    RectTransform* weapons = grid("Weapons", {0, 26});
    for (int i = 0; i < 10; ++i) {
        auto* cell = SceneObject::create("Weapon" + std::to_string(i), &weapons->transform());
        uiparts::rectOn(*cell, {294, 26});
        Transform* c = &cell->transform();
        Result::WeaponRow row;
        row.root = cell;
        row.icon = uiparts::image("Icon", c, "icon_item0", {22, 22}, {});
        row.icon->setPreserveAspect(true);
        edge(row.icon, 0, 2, 22);
        row.name = uiparts::label("Name", c, "", 18, {}, {}, kPaper, kLeft);
        row.name->setBestFit(true, 12);
        nameSpan(row.name);
        row.level = uiparts::label("Level", c, "", 16, {}, {}, kGold, kRight);
        row.level->setBestFit(true, 12);
        edge(row.level, 1, -110, 34);
        row.damage = uiparts::label("Damage", c, "", 16, {}, {}, kFigures, kRight);
        row.damage->setBestFit(true, 12);
        edge(row.damage, 1, -48, 58);
        row.kills = uiparts::label("Kills", c, "", 16, {}, {}, kFigures, kRight);
        row.kills->setBestFit(true, 12);
        edge(row.kills, 1, -2, 40);
        cell->setActive(false);
        r->m_weaponRows.push_back(row);
    }
    // Every other item taken: its icon with its level under it. Sideways on
    // a phone the icons go without their heading (their levels say enough).
    r->m_itemsLabel = uiparts::label("ItemsLabel", t, "", 16, {600, 20}, {}, kGold, kLeft);
    r->m_itemsLabel->setBestFit(true, 12);
    RectTransform* items = engine::UIFactory::rect("Items", t, {600, 10});
    auto* icons = items->object()->addComponent<engine::UIListLayout>();
    icons->setColumns(12);
    icons->setCellSize({46, 44});
    icons->setFitHeight(true);
    UIAdaptive::Look sevenColumns;
    sevenColumns.columns = 7;
    sevenColumns.size = Vec2{352, 10};
    uiparts::adapt(icons).in(UISizeClass::Tall, sevenColumns);
    for (int i = 0; i < 12; ++i) {
        // The icon is the cell: a hidden one leaves no gap.
        UIImage* icon = uiparts::image("Item" + std::to_string(i), &items->transform(), "icon_item0", {46, 44}, {});
        icon->setPreserveAspect(true);
        icon->object()->setActive(false);
        UIText* lv =
            uiparts::label("ItemLevel", &icon->object()->transform(), "", 14, {46, 20}, {0, -17}, kPaper, kCenter);
        lv->setBestFit(true, 12);
        r->m_itemIcons.push_back(icon);
        r->m_itemLevels.push_back(lv);
    }
    UIText* hint = uiparts::label("Hint", t, "", 20, {580, 28}, {}, {0.75f, 0.80f, 1.0f, 1}, kCenter);
    hint->setBestFit(true, 12);
    DevicePrompt::Attach(hint, DeviceWords::Prompt::Continue);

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
    // Upright the display lies along the top, the column would be the whole
    // width: there the cut-in is a band across the middle instead.
    UIAdaptive::Look across;
    across.anchorMin = Vec2{0, 0.5f};
    across.anchorMax = Vec2{1, 0.5f};
    across.size = Vec2{0, 520};
    across.position = Vec2{0, -40};
    uiparts::adapt(sr).in(UISizeClass::Tall, across);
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
