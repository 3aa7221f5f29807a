/*
 * Gives settings rows their shared behaviour: callbacks and flags from the pointer, a colour step
 * per frame, and a name label built at run time. SetTextObj() stores both names and creates the
 * label; UpdateImage() later rewrites it after a language change. The label is kept apart from
 * m_text, the row's own text, which is the one that SetText() and the colour step touch.
 */
#include "UI/UIComponentBase.h"

#include "Core/GameSettings.h"
#include "UI/ButtonEx.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {
// 0 Japanese, 1 English; anything else reads as Japanese.
int language() { return Quillbrook::Mirelight::GameSettings::laungage == 1 ? 1 : 0; }
}  // namespace

// The clone keeps look, names and selection but starts with no pointer or click state. Its three
// component pointers aim at the original's parts until remapReferences() runs.
UIComponentBase::UIComponentBase(const UIComponentBase& o)
    : engine::Behaviour(o),
      m_isEnable(o.m_isEnable),
      m_image(o.m_image),
      m_text(o.m_text),
      m_isSelect(o.m_isSelect),
      m_texts(o.m_texts),
      m_nameText(o.m_nameText),
      m_inCursorColor(o.m_inCursorColor),
      m_isPressColor(o.m_isPressColor),
      m_defaultColor(o.m_defaultColor),
      m_inCursorTextColor(o.m_inCursorTextColor),
      m_isPressTextColor(o.m_isPressTextColor),
      m_defaultTextColor(o.m_defaultTextColor),
      m_nameBox(o.m_nameBox),
      m_nameAt(o.m_nameAt),
      m_nameInsets(o.m_nameInsets) {}

void UIComponentBase::remapReferences(const engine::CloneMap& map) {
    map.remap(m_image);
    map.remap(m_text);
    map.remap(m_nameText);
}

// Rows never touch the target frame rate: the player's choice is applied at
// start-up and by the options window only.
void UIComponentBase::awake() {
    m_image = object()->getComponent<engine::UIImage>();
    m_text = nullptr;
    // Skips the name label, which would otherwise be tinted and overwritten as the row's own text
    // when a row that already has one is cloned.
    for (engine::UIText* t : object()->getComponentsInChildren<engine::UIText>(true))
        if (t != m_nameText) {
            m_text = t;
            break;
        }
}

void UIComponentBase::Click() {
    if (m_onClickFunc) m_onClickFunc();
    m_isClick = true;
}

void UIComponentBase::SetText(const std::string& text) {
    if (m_text) m_text->setText(text);
}

void UIComponentBase::Select(bool v, bool isNotice) {
    m_isSelect = v;
    if (v && isNotice && m_onCursorFunc) m_onCursorFunc();
}

// Meant to be called once per row, since each call creates another label object and m_nameText
// follows only the newest.
void UIComponentBase::SetTextObj(const std::array<std::string, 2>& names, int font) {
    m_texts = names;
    auto* o = engine::SceneObject::create("NameText", &transform());
    auto* r = o->addComponent<engine::RectTransform>();
    // Both margins must be 0 or more, otherwise the fixed box is used. With insets of 10 and 80 on
    // a row 300 wide, the label runs from 10 to 220, with 2 units free above and below.
    if (m_nameInsets.x >= 0 && m_nameInsets.y >= 0) {
        r->setAnchors({0, 0}, {1, 1});
        r->setOffsets({m_nameInsets.x, 2}, {-m_nameInsets.y, -2});
    } else {
        r->setSizeDelta(m_nameBox);
        r->setAnchoredPosition(m_nameAt);
    }
    auto* t = o->addComponent<engine::UIText>();
    // The label must not take pointer hits, so a tap on the name reaches the row behind it.
    t->setRaycastTarget(false);
    t->setColor(engine::Color::black());
    t->setFontSize(font);
    // Never below what a phone's reader can read (12 CSS pixels).
    t->setBestFit(true, 12);
    t->setAlignment(engine::TextAlign::MiddleLeft);
    // A two-line name keeps a readable size in a row's height.
    t->setLineSpacing(0.9f);
    t->setText(m_texts[language()]);
    m_nameText = t;
}

void UIComponentBase::UpdateImage() {
    // A row without a label is skipped, so this may be called before SetTextObj().
    if (m_nameText) m_nameText->setText(m_texts[language()]);
}

const std::string& UIComponentBase::Name() const { return m_texts[language()]; }

void UIComponentBase::onPointerEnter(engine::PointerEvent&) {
    if (m_onCursorFunc) m_onCursorFunc();
    m_isInCursor = true;
}
void UIComponentBase::onPointerExit(engine::PointerEvent&) { m_isInCursor = false; }
void UIComponentBase::onPointerDown(engine::PointerEvent&) { m_isPress = true; }
void UIComponentBase::onPointerUp(engine::PointerEvent&) { m_isPress = false; }
void UIComponentBase::onPointerClick(engine::PointerEvent&) {
    if (m_onClickFunc) m_onClickFunc();
}

void UIComponentBase::update() {
    // Hovering alone changes no colour; the cursor callback has to lead to m_isSelect being set.
    ButtonEx::StepColors(m_image, m_text, m_isPress || m_isClick, m_isSelect, m_isPressColor, m_inCursorColor,
                         m_defaultColor, m_isPressTextColor, m_inCursorTextColor, m_defaultTextColor);
    if (m_isClick) m_isClick = false;
}
