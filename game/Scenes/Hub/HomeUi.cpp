/*
 * Builds the camp's interface: the character card, the note over a locked gate, the offer to
 * resume a run and the shop. Each builder lays out plain pictures, texts and buttons for a wide
 * screen, adds looks for phones held sideways or upright, and stores the pieces in the script that
 * drives them. Small helpers at the top give those pieces a common style. The shop's rows come
 * from a prefab that has to be registered before the first row is made. Where a script must show
 * its own plate or bar again, it sits on a parent that stays active.
 */
#include <string>

#include "Core/GameSettings.h"
#include "Hub/BuyItemScript.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Hub/ResumeOfferScript.h"
#include "Hub/StageMoveScript.h"
#include "Input/InputEx.h"
#include "Scenes/Hub/HomeParts.h"
#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
#include "UI/UIScroll.h"
#include "UI/UITemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// Dark ink is for text on the paper cards; cream and gold are for the dark panels.
constexpr Color kInk{0.16f, 0.10f, 0.06f, 1};
constexpr Color kCream{1.0f, 0.95f, 0.82f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.29f, 1};
// Longest maxLevel of the catalogue's upgrades, and then some.
constexpr int kPips = 6;

// Only 0 counts as Japanese here.
bool english() { return GameSettings::laungage != 0; }

UIImage* picture(const std::string& name, Transform* parent, const char* sprite, Vec2 size, Vec2 at) {
    UIImage* img = UIFactory::image(name, parent, size, at, Color::white(), SpriteLibrary::get(sprite));
    // Pictures let taps through by default. A caller whose picture should stop them turns this
    // back on, as the resume bar and the shop's frame do.
    img->setRaycastTarget(false);
    return img;
}

UIText* text(const std::string& name, Transform* parent, const std::string& s, int size, Vec2 box, Vec2 at, Color color,
             TextAlign align) {
    return uiparts::label(name, parent, s, size, box, at, color, static_cast<int>(align));
}

// Makes a button with a sliced picture and a label that follows the language. The factory is given
// an empty text, and the wording is attached to its "Label" child afterwards.
UIButton* panelButton(const std::string& name, Transform* parent, const char* sprite, const char* jp, const char* en,
                      Vec2 size, Vec2 at) {
    UIButton* b = UIFactory::button(name, parent, "", size, at);
    auto* img = b->object()->getComponent<UIImage>();
    img->setSprite(SpriteLibrary::get(sprite));
    img->setType(UIImage::Type::Sliced);
    img->setBorderScale(2.0f);
    img->setColor(Color::white());
    // Keeps these buttons out of the move from button to button by keys or pad; in the shop those
    // belong to the list's cursor.
    b->setNavigable(false);
    uiparts::fingerSized(b);
    if (auto* l = b->object()->transform().find("Label"))
        if (auto* t = l->object()->getComponent<UIText>()) {
            t->setColor(Color::white());
            t->setFontSize(24);
            t->setBestFit(true, 12);
            BilingualText::Attach(t, jp, en);
        }
    return b;
}

using uiparts::adapt;
using uiparts::pin;
constexpr UISizeClass kTall = UISizeClass::Tall;

// A child of a shop row placed from the row's left or right end (the row
// widens with its list): `from` 0 the left end, 1 the right; `x` from there.
void fromEnd(Component* c, float from, float x, float y) {
    auto* r = c->object()->getComponent<RectTransform>();
    // Both anchors sit on one point, so the piece keeps its size and its distance from that end
    // when the row gets wider.
    r->setAnchors({from, 0.5f}, {from, 0.5f});
    r->setAnchoredPosition({x, y});
}

// One shop row: a paper card the list's cursor tints, as wide as the list;
// 104 units high, 180 on an upright phone, where the price and the buy
// button go under the name and the pips.
void buildShopRow(SceneObject& root) {
    auto* r = root.addComponent<RectTransform>();
    r->setSizeDelta({640, 104});
    // Only the size is given, so the rest of the row's look stays as it is; each child below has
    // its own place for the tall row.
    UIAdaptive::Look tallRow;
    tallRow.size = Vec2{372, 180};
    adapt(r).in(kTall, tallRow);
    auto* card = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_card"));
    card->setType(UIImage::Type::Sliced);
    card->setBorderScale(2.0f);
    auto* row = root.addComponent<BuyItemScript>();
    Transform* t = &root.transform();

    UIImage* iconBack = picture("IconBack", t, "ui_hub_iconback", {80, 80}, {});
    // The icon shares this centre, 52 from the left: 64 on a backing of 80 leaves a rim of 8. On
    // the tall row, 52 on 64 leaves 6.
    fromEnd(iconBack, 0, 52, 0);
    adapt(iconBack).in(kTall, pin({0, 1}, {10, -10}, {64, 64}));
    iconBack->setType(UIImage::Type::Sliced);
    iconBack->setBorderScale(3.0f);
    row->m_itemImage = picture("Icon", t, "icon_item0", {64, 64}, {});
    fromEnd(row->m_itemImage, 0, 52, 0);
    adapt(row->m_itemImage).in(kTall, pin({0, 1}, {16, -16}, {52, 52}));
    row->m_itemImage->setPreserveAspect(true);
    // The name and the text between the icon and the price, 110 from the left end and 230 from the right.
    row->m_itemNameText = text("Name", t, "", 26, {}, {}, kInk, TextAlign::MiddleLeft);
    row->m_itemNameText->rectTransform()->setAnchors({0, 0.5f}, {1, 0.5f});
    // Stretched between the row's ends, so the name widens with the list: a row of 640 leaves 640
    // - 110 - 230 = 300. It takes 12 to 44 above the middle, the description 12 down to -16, and
    // the pips the space below that.
    row->m_itemNameText->rectTransform()->setOffsets({110, 12}, {-230, 44});
    adapt(row->m_itemNameText).in(kTall, uiparts::band(86, 10, 10, 30));
    row->m_itemNameText->setBestFit(true, 16);
    row->m_itemDescriptText = text("Descript", t, "", 20, {}, {}, {0.36f, 0.24f, 0.14f, 1}, TextAlign::MiddleLeft);
    row->m_itemDescriptText->rectTransform()->setAnchors({0, 0.5f}, {1, 0.5f});
    row->m_itemDescriptText->rectTransform()->setOffsets({110, -16}, {-230, 12});
    adapt(row->m_itemDescriptText).in(kTall, uiparts::band(86, 10, 42, 46));
    row->m_itemDescriptText->setBestFit(true, 12);
    row->m_itemDescriptText->setWrap(true);
    for (int i = 0; i < kPips; ++i) {
        UIImage* pip = picture("Pip" + std::to_string(i), t, "ui_hub_pip", {22, 22}, {});
        // Pips are 22 wide and 28 apart, so 6 lie between them. Their centres run from 122 to 262,
        // within the text's column.
        fromEnd(pip, 0, 122.0f + 28.0f * i, -32);
        // Counted from the top of the tall row's 180, the name takes 10 to 40, the description 42
        // to 88 and the pips 93 to 115; the buy button begins at 116.
        adapt(pip).in(kTall, pin({0, 0.5f}, {86.0f + 28.0f * i, -14}, {22, 22}));
        // Kept from left to right, so the index is the pip's place in the row.
        row->m_levelImages.push_back(pip);
    }
    row->m_enableColor = kGold;
    row->m_disableColor = {0.45f, 0.38f, 0.32f, 1};

    UIImage* coin = picture("Coin", t, "icon_coin", {27, 27}, {});
    fromEnd(coin, 1, -152, 26);
    adapt(coin).in(kTall, pin({0, 0}, {20, 24}, {27, 27}));
    // The coin is handed over as an object of its own, so it can be hidden apart from the price.
    row->m_priceCoin = coin->object();
    row->m_priceText = text("Price", t, "0", 26, {110, 32}, {}, kInk, TextAlign::MiddleLeft);
    fromEnd(row->m_priceText, 1, -80, 26);
    adapt(row->m_priceText).in(kTall, pin({0, 0}, {54, 22}, {110, 32}));
    row->m_buyButton = panelButton("BuyButton", t, "ui_hub_buy", "購入", "Buy", {150, 48}, {});
    // Coin, price and button are counted from the right end and stay within the last 230 units,
    // which the name and description leave free.
    fromEnd(row->m_buyButton, 1, -92, -20);
    adapt(row->m_buyButton).in(kTall, pin({1, 0}, {-10, 12}, {150, 52}));
}

// Looks for a locked gate the player is touching and keeps the plate above it. It lives on the
// plate's parent: on the plate itself it would stop running as soon as it hid it.
class LockedGateHint : public Behaviour {
public:
    // Held through Ref and tested before use, so a gate that is gone is passed over.
    std::vector<Ref<StageMoveScript>> gates;
    SceneObject* plate = nullptr;
    UIText* text = nullptr;

protected:
    // Runs after the ordinary updates, so it sees this frame's touches and places the plate by
    // them.
    void lateUpdate() override {
        StageMoveScript* at = nullptr;
        // Goes through all the gates, so if two are touched at once the later one in the list
        // wins.
        for (const auto& g : gates)
            if (g && g->m_isHit && !g->isEnable) at = g.get();
        plate->setActive(at != nullptr);
        // With no gate there is nothing to write or place; the plate has just been hidden.
        if (!at) return;
        // Stage numbers count from 1 for the player, as on the gates' plaques.
        const std::string before = std::to_string(at->m_id);
        // m_id counts from 0, so it is also the player's number for the stage before: the gate
        // with m_id 1 is stage 2 and asks for stage 1.
        text->setText(english() ? "Clear stage " + before + " to open"
                                : "ステージ" + before + "をクリアすると開きます");
        Vec3 p = at->transform().position();
        // Placed anew each frame, 4.1 units above the gate's origin, because the camera moves
        // while the player walks.
        plate->getComponent<RectTransform>()->followWorldPoint({p.x, p.y + 4.1f, 0});
    }
};

// Pins a rectangle to one point of its parent without changing its size; `at` is the distance from
// that point to the pivot.
RectTransform* anchored(RectTransform* r, Vec2 anchor, Vec2 pivot, Vec2 at) {
    r->setAnchors(anchor, anchor);
    r->setPivot(pivot);
    r->setAnchoredPosition(at);
    return r;
}
}  // namespace

// Returns the script with its texts and portrait set; the caller still has to give it the pickers
// in m_charas.
CharaSelectScript* buildCharaPanel(Transform* root) {
    // The card sits at the lower left; the portrait carries it and slides in.
    RectTransform* holder = UIFactory::rect("CharaPanel", root, {600, 150});
    anchored(holder, {0, 0}, {0, 0}, {20, 20});
    auto* panel = holder->object()->addComponent<CharaSelectScript>();
    panel->m_outer.push_back(holder->object());

    // On a phone held sideways the card is narrower (the enter button needs
    // the lower right); upright it hangs under the top bar, the text under
    // the portrait.
    adapt(holder)
        .in(UISizeClass::Compact, pin({0, 0}, {12, 12}, {510, 150}))
        .in(kTall, pin({0, 1}, {10, -64}, {392, 250}));
    UIImage* portrait = picture("Portrait", &holder->transform(), "chara0_thumb", {135, 135}, {});
    portrait->rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
    portrait->rectTransform()->setPivot({0, 0.5f});
    UIAdaptive::Look top = pin({0, 1}, {}, {135, 135});
    top.size.reset();  // the character's picture gives the size
    adapt(portrait).in(kTall, top);
    // The frame and the text box are children of the portrait, so they travel with it when it
    // moves.
    Transform* p = &portrait->object()->transform();
    UIImage* frame = picture("Frame", p, "ui_hub_frame", {143, 143}, {});
    frame->setType(UIImage::Type::Sliced);
    frame->setBorderScale(2.0f);
    // Reaches 4 past the portrait on each side, 135 + 8 = 143, and follows if the portrait's
    // picture changes its size.
    frame->rectTransform()->stretch(-4, -4, -4, -4);
    UIImage* box = picture("InfoBox", p, "ui_hub_card", {450, 128}, {});
    box->setType(UIImage::Type::Sliced);
    box->setBorderScale(2.0f);
    // Hangs the box by its left edge from the portrait's right one, 12 apart: 135 + 12 + 450 = 597
    // fits the holder's 600. The narrower box gives 507 of 510.
    anchored(box->rectTransform(), {1, 0.5f}, {0, 0.5f}, {12, 0});
    UIAdaptive::Look narrower;
    narrower.size = Vec2{360, 128};
    adapt(box).in(UISizeClass::Compact, narrower).in(kTall, pin({0, 0}, {0, -8}, {392, 106}));
    UIAdaptive::Look underPortrait;
    // The tall look ties the box to the portrait's lower left corner. With the pivot at the box's
    // top it drops below that corner instead of covering the portrait: 135 + 8 + 106 = 249 of the
    // holder's 250.
    underPortrait.pivot = Vec2{0, 1};
    adapt(box).in(kTall, underPortrait);
    panel->m_nameText = text("Name", &box->object()->transform(), "", 28, {}, {}, kGold, TextAlign::MiddleLeft);
    panel->m_nameText->rectTransform()->setAnchors({0, 1}, {1, 1});
    panel->m_nameText->rectTransform()->setOffsets({15, -45}, {-15, -11});
    panel->m_nameText->setBestFit(true, 16);
    panel->m_descriptText = text("Descript", &box->object()->transform(), "", 20, {}, {}, kCream, TextAlign::UpperLeft);
    panel->m_descriptText->rectTransform()->setAnchors({0, 0}, {1, 1});
    // Fills the box below the name, so it gets whatever height the layout leaves.
    panel->m_descriptText->rectTransform()->setOffsets({15, 14}, {-15, -42});
    panel->m_descriptText->setWrap(true);
    panel->m_descriptText->setBestFit(true, 12);
    panel->m_charaThumb = portrait;
    return panel;
}

void buildLockedGateHint(Transform* root, const std::vector<StageMoveScript*>& gates) {
    auto* holder = SceneObject::create("GateHint", root);
    // The holder covers the whole canvas and draws nothing; it is there to carry the script and
    // the plate.
    holder->addComponent<RectTransform>()->stretch();
    auto* hint = holder->addComponent<LockedGateHint>();
    for (auto* g : gates) hint->gates.emplace_back(g);
    UIImage* plate = picture("Plate", &holder->transform(), "ui_run_bar", {330, 40}, {});
    plate->setType(UIImage::Type::Sliced);
    plate->setBorderScale(2.0f);
    plate->rectTransform()->setAnchors({0, 0}, {0, 0});
    hint->plate = plate->object();
    hint->text = text("Text", &plate->object()->transform(), "", 20, {310, 32}, {}, kCream, TextAlign::MiddleCenter);
    hint->text->setBestFit(true, 12);
    // Hidden until the first lateUpdate finds a gate.
    hint->plate->setActive(false);
}

void buildResumeOffer(Transform* root) {
    RectTransform* holder = UIFactory::rect("ResumeOffer", root, {470, 96});
    anchored(holder, {0.5f, 1}, {0.5f, 1}, {0, -8});
    // The script goes on the holder, which stays active, while the bar below it is what gets shown
    // and hidden.
    auto* offer = holder->object()->addComponent<ResumeOfferScript>();
    UIImage* bar = picture("Bar", &holder->transform(), "ui_run_bar", {470, 96}, {});
    bar->setType(UIImage::Type::Sliced);
    bar->setBorderScale(2.0f);
    bar->setRaycastTarget(true);  // taps on the bar do not walk the character
    Transform* b = &bar->object()->transform();
    offer->m_bar = bar->object();
    offer->m_caption = text("Caption", b, "", 20, {440, 26}, {0, 30}, kCream, TextAlign::MiddleCenter);
    offer->m_caption->setBestFit(true, 14);
    // 260 wide about -95 ends at 35, and the end button, 170 wide about 130, begins at 45: 10
    // between them. The upright layout keeps the same gap, 25 to 35.
    offer->m_continueButton =
        panelButton("ContinueButton", b, "ui_hub_buy", "続きから", "Continue the run", {260, 50}, {-95, -14});
    offer->m_endButton =
        panelButton("EndButton", b, "ui_hub_buy", "ランを終える", "End the run", {170, 50}, {130, -14});
    if (auto* l = offer->m_endButton->object()->transform().find("Label")) {
        offer->m_endLabel = l->object()->getComponent<UIText>();
        if (offer->m_endLabel) {
            // Smaller than the 24 that panelButton has just set, so ending the run stands back
            // behind continuing it.
            offer->m_endLabel->setFontSize(18);
            offer->m_endLabel->setBestFit(true, 12);
        }
    }
    // An upright phone's screen is narrower than the bar: the bar fits it
    // and sits under the menu button and the coins instead of over them.
    adapt(holder).in(kTall, pin({0.5f, 1}, {0, -64}, {400, 96}));
    // Filling the holder, the bar takes its new width of 400 without repeating it here.
    adapt(bar).in(kTall, uiparts::stretch({0, 0}, {1, 1}, 0, 0, 0, 0));
    adapt(offer->m_caption).in(kTall, uiparts::centred({0.5f, 0.5f}, {0, 30}, {380, 26}));
    adapt(offer->m_continueButton).in(kTall, uiparts::centred({0.5f, 0.5f}, {-85, -14}, {220, 50}));
    adapt(offer->m_endButton).in(kTall, uiparts::centred({0.5f, 0.5f}, {115, -14}, {160, 50}));
    // Starts hidden; the offer's script has the bar in m_bar to show it.
    bar->object()->setActive(false);
}

// Returns the window's script with its texts, buttons and row template in place. Nothing here
// hides the window; it is for the script to keep it closed until the counter opens it.
LevelUpShopWindowScript* buildShopWindow(Transform* root) {
    // Must come before the Prefab::find below, which looks the row up by this same name.
    Prefab::registerPrefab("Hub/ShopRow", buildShopRow);

    RectTransform* holder = uiparts::stretchRect("ShopWindow", root);
    // Added before the frame, so it darkens the camp but not the window.
    uiparts::dimmer(&holder->transform(), 0.55f);
    UIImage* frame = picture("Frame", &holder->transform(), "ui_hub_window", {720, 500}, {0, 0});
    // A phone's shop fills the screen, the list between its top bar and its buttons.
    adapt(frame)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 6, 6, 6, 6))
        .in(kTall, uiparts::stretch({0, 0}, {1, 1}, 4, 4, 4, 4));
    frame->setType(UIImage::Type::Sliced);
    frame->setBorderScale(3.0f);
    // picture turned this off. With it on, a tap between the controls stops at the window instead
    // of passing to what lies behind.
    frame->setRaycastTarget(true);
    Transform* f = &frame->object()->transform();
    auto* window = holder->object()->addComponent<LevelUpShopWindowScript>();

    UIText* title = text("Title", f, "", 34, {360, 44}, {-160, 212}, kGold, TextAlign::MiddleLeft);
    adapt(title).in(UISizeClass::Compact, pin({0, 1}, {20, -6}, {200, 40}));
    BilingualText::Attach(title, "ショップ", "Shop");
    UIText* hint = text("Hint", f, "", 18, {360, 24}, {-160, 184}, kCream, TextAlign::MiddleLeft);
    hint->setBestFit(true, 12);
    adapt(hint).in(UISizeClass::Compact, uiparts::band(230, 190, 16, 24)).in(kTall, uiparts::band(20, 20, 46, 22));
    BilingualText::Attach(hint, "ずっと続く強化を買えます", "Upgrades that last for every run");
    UIImage* coin = picture("Coin", f, "icon_coin", {36, 36}, {170, 206});
    adapt(coin).in(UISizeClass::Compact, pin({1, 1}, {-150, -10}, {32, 32}));
    window->m_moneyText =
        text("Money", f, "0", 30, {150, 40}, {270, 206}, {1.0f, 0.93f, 0.6f, 1}, TextAlign::MiddleLeft);
    window->m_moneyText->setBestFit(true, 16);
    adapt(window->m_moneyText).in(UISizeClass::Compact, pin({1, 1}, {-12, -6}, {130, 40}));

    // On a wide screen the list runs from 168 down to -176, between the hint that ends at 172 and
    // the buttons that begin at -185.
    UIScrollView* list = UIFactory::scrollView("List", f, {676, 344}, {0, -4}, 8);
    adapt(list)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 12, 66, 12, 48))
        .in(kTall, uiparts::stretch({0, 0}, {1, 1}, 8, 70, 8, 74));
    if (auto* img = list->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get("ui_hub_list"));
        img->setType(UIImage::Type::Sliced);
        img->setBorderScale(2.0f);
        img->setColor(Color::white());
    }
    // Keeps the rows 10 clear of the list's border.
    if (auto* layout = list->content()->object()->getComponent<UIListLayout>()) layout->setPadding(10, 10, 10, 10);
    list->setScrollSensitivity(60);
    list->object()->addComponent<UIScroll>();
    SceneObject* first = UITemplate::Make(Prefab::find("Hub/ShopRow"), &list->content()->transform());
    // The first row doubles as the template, so the script gets a complete row with its pictures,
    // texts and button already set.
    window->m_template = first->getComponent<BuyItemScript>();

    window->m_resetButton = panelButton("ResetButton", f, "ui_hub_reset", "リセット", "Reset", {200, 50}, {-150, -210});
    adapt(window->m_resetButton)
        .in(UISizeClass::Compact, pin({0.5f, 0}, {-120, 8}, {200, 52}))
        .in(kTall, pin({0.5f, 0}, {-95, 10}, {170, 52}));
    window->m_cancelButton = panelButton("CancelButton", f, "ui_hub_close", "とじる", "Close", {200, 50}, {150, -210});
    adapt(window->m_cancelButton)
        .in(UISizeClass::Compact, pin({0.5f, 0}, {120, 8}, {200, 52}))
        .in(kTall, pin({0.5f, 0}, {95, 10}, {170, 52}));

    // Z, Enter, Space and pad A while the window is open: the enter pulse
    // the list acts on (the press-to-act button is off meanwhile).
    RectTransform* enter = UIFactory::rect("EnterKey", f, {0, 0});
    auto* key = enter->object()->addComponent<UIButton>();
    // With no size it cannot be tapped, so only the submit input reaches it. As a child of the
    // frame it is live only while the window is.
    key->setSubmitTarget(true);
    key->setNavigable(false);
    key->addClickListener([] { InputEx::SetEnter(); });
    return window;
}

}  // namespace Quillbrook::Mirelight
