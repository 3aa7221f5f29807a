// The title's special-thanks window and its confirmation before a link opens.
#include <algorithm>

#include "Core/GameSettings.h"
#include "Flow/TitleScript.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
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
// The label helper takes its alignment as an int, hence the cast.
constexpr int kCenter = static_cast<int>(TextAlign::MiddleCenter);

// Its own drawing on top and its dim taking every pointer outside the panel.
RectTransform* windowRoot(const char* name, Transform* root) {
    RectTransform* w = uiparts::stretchRect(name, root);
    // The dim goes in before the caller adds its panel, so the panel is the later sibling and lies
    // over it.
    uiparts::dimmer(&w->transform(), 0.6f);
    return w;
}

// The credits in both languages, one shown: the one of the current language.
// Up and down scroll them (the pointer drags them, the wheel turns them).
class CreditsList : public Behaviour {
public:
    // Must be set before the list is enabled or updated; the language columns and the bar may be
    // left null.
    UIScrollView* scroll = nullptr;
    SceneObject* languages[2] = {nullptr, nullptr};
    RectTransform* track = nullptr;  // the bar that shows how far down the list is
    RectTransform* thumb = nullptr;

    // Position 1 is the top, so the credits start from their first line each time the window is
    // shown.
    void onEnable() override { scroll->setVerticalNormalizedPosition(1); }
    void update() override {
        // Only 1 selects English; any other value shows the Japanese column.
        const int shown = GameSettings::laungage == 1 ? 1 : 0;
        // Compares first, so a column is switched only when the language has changed, which may
        // happen while the list is on screen.
        for (int i = 0; i < 2; ++i)
            if (languages[i] && languages[i]->activeSelf() != (i == shown)) languages[i]->setActive(i == shown);
        // A positive step goes down the list. The keys act for as long as they are held, 6 units
        // an update.
        if (Input::getKey(Key::Down)) scroll->scrollBy(6);
        if (Input::getKey(Key::Up)) scroll->scrollBy(-6);
        if (!track || !thumb) return;
        const float trackH = track->size().y, range = scroll->scrollRange();
        // The thumb takes the share of the track that the track has of the whole length: with a
        // track of 300 and a range of 600 it is 300 * 300 / 900 = 100 high. It never gets shorter
        // than 24, and it fills the track when there is nothing to scroll.
        const float h = range > 0 ? std::max(24.0f, trackH * trackH / (trackH + range)) : trackH;
        thumb->setSizeDelta({thumb->sizeDelta().x, h});
        // The thumb hangs from the track's top, so moving down is negative. In the same example
        // the top of the list (1) gives 0 and its end (0) gives -200, which leaves the thumb's
        // lower edge on the track's.
        thumb->setAnchoredPosition({0, -(trackH - h) * (1 - scroll->verticalNormalizedPosition())});
    }
};

SceneObject* creditsColumn(const char* name, Transform* content, int laungage, float width) {
    RectTransform* column = UIFactory::rect(name, content, {width, 10}, {});
    // The height of 10 above is only a start: the layout fits the column to its rows.
    column->object()->addComponent<UIListLayout>()->setFitHeight(true);
    const auto lines = FlowAssets::credits(laungage);
    flowui::creditsRows(&column->transform(), lines, 0, lines.size(), width);
    return column->object();
}
}  // namespace

// Builds the window closed and hands the title what it needs to run it: the window, its close
// button and the two labels with their wording in both languages.
void buildSpecialThanksWindow(TitleScript& title, Transform* root) {
    RectTransform* w = windowRoot("SpecialThanksWindow", root);
    // On a phone the panel takes the whole screen, either way up.
    UIImage* panel = uiparts::sliced("Panel", &w->transform(), "ui_run_window", {640, 470}, {0, 0}, 3);
    uiparts::adapt(panel)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 6, 6, 6, 6))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0}, {1, 1}, 4, 4, 4, 4));
    Transform* t = &panel->transform();
    UIText* heading = uiparts::label("Title", t, "", 32, {560, 44}, {0, 196}, flowui::kGold, kCenter);
    heading->setBestFit(true, 16);
    uiparts::adapt(heading).in(UISizeClass::Compact, uiparts::band(64, 64, 8, 44));
    title.m_labels.push_back({heading, "スペシャルサンクス", "Special thanks"});

    UIScrollView* scroll = UIFactory::scrollView("Credits", t, {580, 320}, {0, 8}, 2);
    // The margins clear the neighbours in this layout: the heading ends 8 + 44 = 52 from the top,
    // within 56, and the close button 10 + 48 = 58 from the bottom, within 68.
    uiparts::adapt(scroll).in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 16, 68, 28, 56));
    if (auto* frame = scroll->object()->getComponent<UIImage>()) frame->setColor({0.03f, 0.03f, 0.08f, 0.6f});
    auto* list = scroll->object()->addComponent<CreditsList>();
    list->scroll = scroll;
    Transform* content = &scroll->content()->transform();
    list->languages[0] = creditsColumn("Japanese", content, 0, 560);
    list->languages[1] = creditsColumn("English", content, 1, 560);
    // Hides the other language at once, so the two columns are not shown together before the first
    // update.
    list->languages[GameSettings::laungage == 1 ? 0 : 1]->setActive(false);
    // Just right of the list, as tall as it less a margin.
    UIImage* track = UIFactory::image("ScrollTrack", &scroll->transform(), {}, {}, {1, 1, 1, 0.15f});
    track->rectTransform()->setAnchors({1, 0}, {1, 1});
    // A bar 6 wide, from 7 to 13 units right of the list's edge and 10 short of it at both ends.
    // For the list of 320 that makes a track of 300, the height the thumb starts with.
    track->rectTransform()->setOffsets({7, 10}, {13, -10});
    track->setRaycastTarget(false);
    UIImage* thumb = UIFactory::image("ScrollThumb", &track->transform(), {6, 300}, {}, flowui::kGold);
    thumb->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    // Anchor and pivot at the top centre are what CreditsList counts on when it places the thumb
    // by a negative offset.
    thumb->rectTransform()->setPivot({0.5f, 1});
    thumb->setRaycastTarget(false);
    list->track = track->rectTransform();
    list->thumb = thumb->rectTransform();

    UIButton* close = flowui::paperButton("CloseButton", t, {200, 44}, {0, -190}, 24);
    uiparts::fingerSized(close);
    uiparts::adapt(close).in(UISizeClass::Compact, uiparts::pin({0.5f, 0}, {0, 10}, {200, 48}));
    title.m_labels.push_back({flowui::buttonLabel(close), "閉じる", "Close"});
    title.m_specialThanksCancelButton = close;
    title.m_specialThanksWindow = w->object();
    w->object()->setActive(false);
}

// Also built closed. The message is left empty and passed to the title as m_checkWindowText, so
// one window can serve different links.
void buildCheckWindow(TitleScript& title, Transform* root) {
    RectTransform* w = windowRoot("CheckWindow", root);
    UIImage* panel = uiparts::sliced("Panel", &w->transform(), "ui_run_window", {560, 230}, {0, 0}, 3);
    uiparts::adapt(panel).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {}, {384, 270}));
    Transform* t = &panel->transform();
    UIText* message = uiparts::label("Message", t, "", 24, {500, 90}, {0, 40}, flowui::kPaper, kCenter);
    uiparts::adapt(message).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {0, 50}, {340, 120}));
    message->setWrap(true);
    message->setBestFit(true, 12);
    title.m_checkWindowText = message;

    // The two buttons mirror each other about the middle: 200 wide at 112 either side leaves 24
    // between them, and on an upright phone 164 wide at 90 leaves 16.
    UIButton* cancel = flowui::paperButton("CancelButton", t, {200, 48}, {-112, -62}, 24);
    uiparts::adapt(cancel).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {-90, -76}, {164, 52}));
    title.m_labels.push_back({flowui::buttonLabel(cancel), "キャンセル", "Cancel"});
    UIButton* open = flowui::paperButton("OpenButton", t, {200, 48}, {112, -62}, 24);
    uiparts::adapt(open).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {90, -76}, {164, 52}));
    title.m_labels.push_back({flowui::buttonLabel(open), "開く", "Open"});
    title.m_checkCancelWindow = cancel;
    title.m_checkEnterWindow = open;
    title.m_checkWindow = w->object();
    w->object()->setActive(false);
}

}  // namespace Quillbrook::Mirelight
