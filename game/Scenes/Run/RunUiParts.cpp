#include "Scenes/Run/RunUiParts.h"

#include "Core/GameSettings.h"
#include "Items/ChestBoxScript.h"
#include "Items/Item.h"
#include "Items/RewardItemScript.h"
#include "Prefabs/Field/FieldDecorations.h"
#include "Prefabs/Field/StageBoss.h"
#include "Run/BossEffectScript.h"
#include "Scenes/UiParts.h"
#include "UI/UITemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAdaptive.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

namespace {
using namespace engine;
using uiparts::image;
using uiparts::rectOn;

constexpr Color kInk{0.16f, 0.10f, 0.06f, 1};

// A level-up offer: a paper card with icon, name, level and offer text,
// 160 x 23 units (the panel column scales it up).
void buildOfferPanel(SceneObject& root) {
    rectOn(root, {160, 23});
    auto* frame = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_card"));
    frame->setType(UIImage::Type::Sliced);
    frame->setBorderScale(0.4f);
    auto* item = root.addComponent<Item>();
    item->m_mainFrame = frame;
    item->m_newColor = {0.85f, 0.25f, 0.08f, 1};
    item->m_defaultColor = {0.15f, 0.30f, 0.70f, 1};
    Transform* t = &root.transform();
    auto* iconBack = image("IconBack", t, "ui_run_slot", {19, 19}, {-68, 0});
    iconBack->setType(UIImage::Type::Sliced);
    iconBack->setBorderScale(0.5f);
    item->icon = image("Icon", t, "icon_item0", {16, 16}, {-68, 0});
    item->icon->setPreserveAspect(true);
    item->textName =
        uiparts::label("Name", t, "", 6, {96, 9}, {-2, 5.5f}, kInk, static_cast<int>(TextAlign::MiddleLeft));
    item->textName->setBestFit(true, 5);
    item->textLevel =
        uiparts::label("Level", t, "", 5, {34, 9}, {58, 5.5f}, kInk, static_cast<int>(TextAlign::MiddleRight));
    // Two lines at the least size a phone's reader reads.
    item->textDesc =
        uiparts::label("Desc", t, "", 5, {124, 14}, {12, -5}, kInk, static_cast<int>(TextAlign::UpperLeft));
    item->textDesc->setLineSpacing(0.85f);
    item->textDesc->setWrap(true);
    item->textDesc->setBestFit(true, 5);
}

// Another place for a part of a reward panel on an upright phone, where the
// panel is a long card like a level-up offer.
void upright(engine::Component* c, Vec2 at, Vec2 size) {
    engine::UIAdaptive::Look l;
    l.position = at;
    l.size = size;
    engine::UIAdaptive::of(*c->object()).in(engine::UISizeClass::Tall, l);
}

// A roulette reward: 84 x 50 units under the wheel's scale (160 x 26 upright).
void buildRewardPanel(SceneObject& root) {
    rectOn(root, {84, 50});
    // Only its size: the roulette places each panel.
    engine::UIAdaptive::Look card;
    card.size = Vec2{160, 26};
    engine::UIAdaptive::of(root).in(engine::UISizeClass::Tall, card);
    auto* frame = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_card"));
    frame->setType(UIImage::Type::Sliced);
    frame->setBorderScale(0.4f);
    auto* reward = root.addComponent<RewardItemScript>();
    Transform* t = &root.transform();
    auto* iconBack = image("IconBack", t, "ui_run_slot", {19, 19}, {-29, 12});
    upright(iconBack, {-68, 0}, {19, 19});
    iconBack->setType(UIImage::Type::Sliced);
    iconBack->setBorderScale(0.5f);
    reward->m_itemImage = image("Icon", t, "icon_item0", {16, 16}, {-29, 12});
    upright(reward->m_itemImage, {-68, 0}, {16, 16});
    reward->m_itemImage->setPreserveAspect(true);
    reward->m_itemNameText =
        uiparts::label("Name", t, "", 6, {56, 9}, {10, 16}, kInk, static_cast<int>(TextAlign::MiddleLeft));
    upright(reward->m_itemNameText, {-2, 5.5f}, {96, 9});
    reward->m_itemNameText->setBestFit(true, 5);
    reward->m_levelText = uiparts::label("Level", t, "", 5, {56, 8}, {10, 7}, {0.85f, 0.25f, 0.08f, 1},
                                         static_cast<int>(TextAlign::MiddleLeft));
    upright(reward->m_levelText, {58, 5.5f}, {34, 9});
    reward->m_descriptText =
        uiparts::label("Desc", t, "", 5, {76, 22}, {0, -11}, kInk, static_cast<int>(TextAlign::UpperLeft));
    upright(reward->m_descriptText, {12, -5}, {124, 14});
    reward->m_descriptText->setLineSpacing(0.85f);
    reward->m_descriptText->setWrap(true);
    reward->m_descriptText->setBestFit(true, 5);
}

// An item slot of the run display: its frame, and the item's icon inside it
// (hidden until an item fills the slot). Every slot, however many items the
// run takes, keeps its frame.
void buildIconSlot(SceneObject& root) {
    auto* r = rectOn(root, {7, 7});
    r->setAnchors({0, 1}, {0, 1});
    r->setPivot({0, 1});
    auto* img = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_slot"));
    img->setType(UIImage::Type::Sliced);
    img->setBorderScale(0.2f);
    img->setRaycastTarget(false);
    UIImage* icon = image("Icon", &root.transform(), "icon_item0", {6, 6}, {});
    icon->setPreserveAspect(true);
    icon->object()->setActive(false);
}

// A wheel segment: the white disc cut by a radial fill (its holder mirrors
// it, so the fill and the turn of each segment run clockwise on screen).
void buildSegment(SceneObject& root) {
    rectOn(root, {100, 100});
    auto* img = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_disc"));
    img->setType(UIImage::Type::Filled);
    img->setFillOrigin(UIImage::FillOrigin::Bottom);
    img->setFillClockwise(false);
    img->setRaycastTarget(false);
}

void buildSegmentIcon(SceneObject& root) {
    rectOn(root, {18, 18}, {0, -32});
    auto* img = root.addComponent<UIImage>(SpriteLibrary::get("icon_item0"));
    img->setPreserveAspect(true);
    img->setRaycastTarget(false);
}

void buildCursor(SceneObject& root) {
    rectOn(root, {11, 12}, {0, 56});
    root.addComponent<UIImage>(SpriteLibrary::get("ui_run_cursor"))->setRaycastTarget(false);
}

// The chest box: six frames, no collider (the roulette opens by distance).
void buildChestBox(SceneObject& root) {
    root.setTag("ChestBox");
    auto* sr = root.addComponent<SpriteRenderer>();
    sr->setSortingOrder(2);
    auto* chest = root.addComponent<ChestBoxScript>();
    chest->m_sr = sr;
    chest->m_sprites = spriteSetFrames("chest");
    if (!chest->m_sprites.empty()) sr->setSprite(chest->m_sprites[0]);
    addChestGlow(root);
}
}  // namespace

void registerRunUiPrefabs() {
    Prefab::registerPrefab("RunUi/OfferPanel", buildOfferPanel);
    Prefab::registerPrefab("RunUi/RewardPanel", buildRewardPanel);
    Prefab::registerPrefab("RunUi/IconSlot", buildIconSlot);
    Prefab::registerPrefab("RunUi/Segment", buildSegment);
    Prefab::registerPrefab("RunUi/SegmentIcon", buildSegmentIcon);
    Prefab::registerPrefab("RunUi/Cursor", buildCursor);
    Prefab::registerPrefab("ChestBox", buildChestBox);
}

void setDefaultBossTexts(BossEffectScript& effect, int stageId) {
    const StageBoss& s = StageBoss::ForStage(stageId);
    const bool en = GameSettings::laungage != 0;
    effect.SetDefaultData(en ? s.nameEn : s.nameJp, en ? s.titleEn : s.titleJp, SpriteLibrary::find(s.PictureName()));
}

}  // namespace Quillbrook::Mirelight
