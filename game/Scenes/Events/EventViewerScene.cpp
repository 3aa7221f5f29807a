/*
 * Builds the event gallery: a camera, a canvas, the list panel, the empty frame and the dialog for
 * locked entries. The builders only create and place widgets, then hand them to one
 * EventVeiwerScript through its fields. Sizes are written for a wide screen first, and adapt()
 * adds replacements for the Compact and Tall classes. Captions are picked once, while the scene is
 * built, so a new language shows after the next build. Later siblings draw over earlier ones,
 * which makes the order of the build calls matter.
 */
#include "Core/GameSettings.h"
#include "Data/AssetLookup.h"
#include "Data/CharaData.h"
#include "Data/EventListData.h"
#include "Events/EventVeiwerScript.h"
#include "Input/InputEx.h"
#include "Scenes/Events/EventScenes.h"
#include "Scenes/UiParts.h"
#include "UI/UIScroll.h"
#include "UI/UITemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RegularFile.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr int kGalleryCanvasOrder = 10;  // over the event scene's caption
constexpr float kPanelWidth = 340;
constexpr float kEntryHeight = 44;
constexpr float kEntryHeightPhone = 52;
using uiparts::adapt;
constexpr Color kInk{0.16f, 0.10f, 0.06f, 1};
constexpr Color kPaper{0.96f, 0.96f, 1, 1};
constexpr Color kGold{1.0f, 0.88f, 0.55f, 1};

// Only 0 selects Japanese; every other value gets the English captions.
bool jp() { return GameSettings::laungage == 0; }

// A button on a paper face with a dark label.
UIButton* paperButton(const std::string& name, Transform* parent, const std::string& label, Vec2 size, Vec2 at) {
    UIButton* b = UIFactory::button(name, parent, label, size, at);
    // The factory's button is restyled through the image and label found on it; if either is
    // missing, that part is skipped.
    if (auto* img = b->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get("ui_gallery_button"));
        img->setType(UIImage::Type::Sliced);
        img->setBorderScale(1.5f);
        img->setColor(Color::white());
    }
    if (auto* l = b->object()->getComponentInChildren<UIText>()) {
        l->setFontSize(24);
        // Lets a long caption shrink from 24 down to 12 instead of spilling over the face.
        l->setBestFit(true, 12);
        l->setColor(kInk);
    }
    uiparts::fingerSized(b);
    return b;
}

// An entry of the list: the card, its label (child 0) and the padlock (child 1).
void buildEntry(SceneObject& root) {
    auto* r = root.addComponent<RectTransform>();
    r->setSizeDelta({0, kEntryHeight});
    UIAdaptive::Look phone;
    phone.size = Vec2{0, kEntryHeightPhone};
    adapt(r).in(UISizeClass::Compact, phone);
    auto* img = root.addComponent<UIImage>(SpriteLibrary::get("ui_gallery_entry"));
    img->setType(UIImage::Type::Sliced);
    img->setBorderScale(2);
    auto* b = root.addComponent<UIButton>();
    b->setTargetGraphic(img);
    // Kept out of focus navigation because the list has its own cursor; a confirm reaches the
    // entry through the EnterKey button built below.
    b->setNavigable(false);
    UIText* label =
        uiparts::label("Label", &root.transform(), "", 20, {}, {}, kInk, static_cast<int>(TextAlign::MiddleLeft));
    label->rectTransform()->setAnchors({0, 0}, {1, 1});
    // The right inset of 44 keeps text off the padlock: that is 22 wide and centred 24 from the
    // right edge, so it ends 35 in and 9 units stay free.
    label->rectTransform()->setOffsets({14, 2}, {-44, -2});
    label->setBestFit(true, 12);
    // Must be created after the label, since the child order tells the two apart.
    auto* lock = SceneObject::create("Lock", &root.transform());
    auto* lr = lock->addComponent<RectTransform>();
    lr->setAnchors({1, 0.5f}, {1, 0.5f});
    lr->setSizeDelta({22, 26});
    lr->setAnchoredPosition({-24, 0});
    auto* li = lock->addComponent<UIImage>(SpriteLibrary::get("ui_gallery_lock"));
    li->setPreserveAspect(true);
    li->setRaycastTarget(false);
}

// Registered each time the gallery is built, so it stands whatever cleared the registry before.
const Prefab* entryPrefab() {
    return Prefab::registerPrefab("EventViewerEntry", [](SceneObject& o) { buildEntry(o); });
}

// A failed read is logged and does not stop the build; the caller gets whatever text holds then.
std::string readEventList() {
    std::string text, error;
    // Checked at start-up; gone since then, the gallery says so and stands empty.
    if (!RegularFile::read(assetsRoot() + "/data/events.txt", text, &error)) Log::error(error);
    return text;
}

// Pins an object to one point of its parent. Both anchors are equal, so the size no longer follows
// the parent, and the offset runs from that point to the pivot, with y growing upwards. The title
// uses {0,1} twice and {16,-10}: its top left corner sits 16 right of and 10 below the panel's.
// The object must already have a RectTransform.
RectTransform* corner(SceneObject* o, Vec2 anchor, Vec2 pivot, Vec2 at) {
    auto* r = o->getComponent<RectTransform>();
    r->setAnchors(anchor, anchor);
    r->setPivot(pivot);
    r->setAnchoredPosition(at);
    return r;
}

// Builds the list side of the gallery and fills the script's panel, money, scroll, template and
// button fields. Children are placed relative to the panel's edges, so they follow when another
// size class resizes it.
void buildPanel(EventVeiwerScript& g, Transform* root) {
    auto* panelImg = uiparts::sliced("GalleryPanel", root, "ui_gallery_panel", {kPanelWidth, 0}, {}, 1.5f);
    RectTransform* pr = panelImg->rectTransform();
    pr->setAnchors({0, 0}, {0, 1});
    pr->setPivot({0, 0.5f});
    pr->setOffsets({10, 10}, {10 + kPanelWidth, -10});
    // Upright the list takes the lower half, the scene shows above it.
    // Sideways a little narrower: the scene's caption needs the room.
    UIAdaptive::Look sideways;
    // The panel's anchors span the full height, so -20 means 10 units free at top and bottom,
    // while the width of 300 is absolute because both x anchors are 0.
    sideways.size = Vec2{300, -20};
    sideways.position = Vec2{10, 0};
    adapt(pr)
        .in(UISizeClass::Compact, sideways)
        .in(UISizeClass::Tall, uiparts::stretch({0, 0}, {1, 0.52f}, 8, 8, 8, 4));
    g.m_mainObj = panelImg->object();
    // The left margin of 10 plus the width of 340 gives 350, the panel's right edge in the wide
    // layout.
    g.m_panelWidth = kPanelWidth + 10;
    Transform* p = &panelImg->transform();

    UIText* title = uiparts::label("Title", p, jp() ? "ギャラリー" : "GALLERY", 32, {220, 40}, {}, kGold,
                                   static_cast<int>(TextAlign::MiddleLeft));
    corner(title->object(), {0, 1}, {0, 1}, {16, -10});
    auto* coin = UIFactory::image("Coin", p, {27, 27}, {}, Color::white(), SpriteLibrary::get("icon_coin"));
    // Leaves room for the amount to its right: that text is 76 wide and starts 12 from the edge,
    // so it ends at 88, and the coin begins at 92.
    corner(coin->object(), {1, 1}, {1, 1}, {-92, -17});
    coin->setRaycastTarget(false);
    g.m_moneyText = uiparts::label("Money", p, "0", 24, {76, 32}, {}, {1.0f, 0.93f, 0.6f, 1},
                                   static_cast<int>(TextAlign::MiddleRight));
    corner(g.m_moneyText->object(), {1, 1}, {1, 1}, {-12, -14});

    UIScrollView* view = UIFactory::scrollView("List", p, {}, {}, 6);
    RectTransform* vr = view->object()->getComponent<RectTransform>();
    vr->setAnchors({0, 0}, {1, 1});
    // The insets clear the rows above and below. The buttons are 48 high and stand 12 up, so they
    // end at 60 and the list starts at 68; the title ends 50 below the top and the list starts at
    // 58.
    vr->setOffsets({10, 68}, {-10, -58});
    if (auto* frame = view->object()->getComponent<UIImage>()) frame->setColor({0.04f, 0.05f, 0.12f, 0.85f});
    g.m_uiScroll = view->object()->addComponent<UIScroll>();
    // The entry template sits first in the list, switched off; entries are copies of it.
    g.m_buttonTemplate = UITemplate::Make(entryPrefab(), &view->content()->transform());
    g.m_buttonTemplate->setActive(false);

    g.m_returnButton = paperButton("ReturnButton", p, jp() ? "もどる" : "Back", {150, 48}, {});
    corner(g.m_returnButton->object(), {0, 0}, {0, 0}, {12, 12});
    g.m_unVisibleButton = paperButton("HideButton", p, jp() ? "かくす" : "Hide", {150, 48}, {});
    corner(g.m_unVisibleButton->object(), {1, 0}, {1, 0}, {-12, 12});
}

// Builds the dialog for a locked entry and fills the script's lock and unlock fields. The texts
// set here are only starting values, as the script holds pointers to the message, the caption and
// the price.
void buildLockPanel(EventVeiwerScript& g, Transform* root) {
    // Centred in the space the list leaves free: the panel ends at 350, so the middle of the rest
    // lies 350 / 2 = 175 right of the canvas's centre, which is 340 * 0.5 + 5.
    auto* lockImg =
        uiparts::sliced("LockPanel", root, "ui_gallery_dialog", {460, 240}, {kPanelWidth * 0.5f + 5, 10}, 1.5f);
    // On a phone the question stands in the screen's middle, over the list.
    adapt(lockImg)
        .in(UISizeClass::Compact, uiparts::centred({0.5f, 0.5f}, {0, 0}, {440, 240}))
        .in(UISizeClass::Tall, uiparts::centred({0.5f, 0.5f}, {0, 0}, {388, 260}));
    g.m_lockObj = lockImg->object();
    Transform* l = &lockImg->transform();
    auto* pad =
        UIFactory::image("Padlock", l, {44, 52}, {0, 72}, Color::white(), SpriteLibrary::get("ui_gallery_lock"));
    pad->setPreserveAspect(true);
    pad->setRaycastTarget(false);
    g.m_lockText =
        uiparts::label("LockText", l, "", 24, {420, 40}, {0, 26}, kPaper, static_cast<int>(TextAlign::MiddleCenter));
    g.m_lockText->setBestFit(true, 14);
    g.m_lockText->setWrap(true);
    adapt(g.m_lockText).in(UISizeClass::Tall, uiparts::centred({0.5f, 0.5f}, {0, 30}, {350, 56}));
    g.m_unlockButton = paperButton("UnlockButton", l, "", {300, 76}, {0, -56});
    // A confirm presses this button directly, so it needs no place in the focus navigation.
    g.m_unlockButton->setSubmitTarget(true);
    g.m_unlockButton->setNavigable(false);
    Transform* ub = &g.m_unlockButton->object()->transform();
    // The stock label becomes the offer's caption; the price sits under it.
    g.m_unlockMessageText = g.m_unlockButton->object()->getComponentInChildren<UIText>();
    // Splits the button's height of 76: the caption keeps 34 to 72, counted from the bottom. The
    // coin below is 27 high and centred at 20, so it ends at 33.5, just under the caption.
    g.m_unlockMessageText->rectTransform()->setOffsets({8, 34}, {-8, -4});
    g.m_unlockMessageText->setFontSize(20);
    auto* coin = UIFactory::image("Coin", ub, {27, 27}, {-44, -18}, Color::white(), SpriteLibrary::get("icon_coin"));
    coin->setRaycastTarget(false);
    g.m_unlockMoneyValueText = uiparts::label("Price", ub, "300", 24, {90, 32}, {28, -18}, {0.55f, 0.3f, 0.05f, 1},
                                              static_cast<int>(TextAlign::MiddleLeft));
    g.m_lockCloseButton = paperButton("CloseButton", l, "×", {40, 40}, {});
    uiparts::fingerSized(g.m_lockCloseButton);
    // The centre pivot puts the button's middle 14 in from the corner, so at 40 units wide it
    // stands 6 out over the dialog's edge.
    corner(g.m_lockCloseButton->object(), {1, 1}, {0.5f, 0.5f}, {-14, -14});
}

}  // namespace

void buildEventViewerScene() {
    auto* camObj = SceneObject::create("GalleryCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    cam->setBackgroundColor({0.07f, 0.06f, 0.13f, 1});
    cam->setDepth(0);

    Canvas* canvas = UIFactory::canvas("Canvas", kGalleryCanvasOrder);
    Transform* root = &canvas->transform();
    // Added before the widgets exist. Its fields are filled by the code and builders below, so
    // they count as complete only when this function returns.
    auto* gallery = canvas->object()->addComponent<EventVeiwerScript>();
    // The script points at the shared character list and does not own it.
    gallery->charaDataList = &CharaDataList::main();
    gallery->m_textProduct = readEventList();

    // While no scene is chosen, an empty frame waits in the free space.
    auto* note = UIFactory::rect("EmptyNote", root, {560, 360}, {kPanelWidth * 0.5f + 5, 0});
    // These areas match buildPanel's layouts. Sideways the panel ends at 10 + 300 = 310 and the
    // frame starts at 320; upright the two meet at 0.52 of the height, so a change there needs the
    // same change here.
    adapt(note)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 320, 10, 10, 10))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0.52f}, {1, 1}, 10, 8, 10, 10));
    auto* frame = note->object()->addComponent<UIImage>(SpriteLibrary::get("ui_gallery_frame"));
    frame->setType(UIImage::Type::Sliced);
    frame->setBorderScale(2);
    frame->setRaycastTarget(false);
    UIText* noteText =
        uiparts::label("NoteText", &note->transform(), jp() ? "見たいシーンをえらんでね" : "Pick a scene to watch", 24,
                       {}, {}, {0.85f, 0.82f, 0.95f, 1}, static_cast<int>(TextAlign::MiddleCenter));
    noteText->rectTransform()->setAnchors({0, 0.5f}, {1, 0.5f});
    // A strip from 10 to 50 above the frame's middle, which leaves the lower half to the heroes.
    noteText->rectTransform()->setOffsets({20, 10}, {-20, 50});
    noteText->setBestFit(true, 14);
    // The four heroes wait in the frame, as in a group picture.
    for (int i = 0; i < 4; ++i) {
        // The x positions are -96, -32, 32 and 96, so the row is centred on the frame.
        auto* hero = UIFactory::image("Hero" + std::to_string(i), &note->transform(), {48, 57}, {-96 + 64.0f * i, -60},
                                      Color::white(), SpriteLibrary::get("chara" + std::to_string(i) + "_walk0"));
        hero->setPreserveAspect(true);
        hero->setRaycastTarget(false);
    }
    gallery->m_emptyNote = note->object();

    // A keyboard or pad confirm raises the enter pulse, which the list turns
    // into a click on the entry under its cursor. It takes no pointer.
    UIButton* enter = UIFactory::button("EnterKey", root, "", {1, 1}, {});
    if (auto* img = enter->object()->getComponent<UIImage>()) {
        img->setColor(Color::clear());
        img->setRaycastTarget(false);
    }
    enter->setSubmitTarget(true);
    enter->setNavigable(false);
    enter->addClickListener([] { InputEx::SetEnter(); });

    buildPanel(*gallery, root);

    gallery->m_visibleButton = paperButton("ShowButton", root, jp() ? "リスト" : "List", {150, 48}, {});
    corner(gallery->m_visibleButton->object(), {0, 1}, {0, 1}, {12, -12});
    // The list is showing at first, so the button that brings it back starts switched off.
    gallery->m_visibleButton->object()->setActive(false);

    // Built last so that the dialog draws over the list and the buttons where they overlap, as on
    // a phone.
    buildLockPanel(*gallery, root);
}

}  // namespace Quillbrook::Mirelight
