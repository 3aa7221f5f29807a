/*
 * Shows one offer and passes a click on to it. The window assigns itemData and calls UpdateImage,
 * which fills the texts and puts the panel back at its starting point; update then slides it in
 * and tints the frame. A click runs the offer's own action first and the window's callback second.
 */
#include "Items/Item.h"

#include "Data/ItemData.h"
#include "Items/LevelUp.h"
#include "Items/LevelUpItemData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

// The list is written by hand, so a new field has to be added here to survive cloning. The two
// callbacks are left empty, which is why they are tested before each call.
Item::Item(const Item& o)
    : engine::Behaviour(o),
      itemData(o.itemData),
      icon(o.icon),
      textLevel(o.textLevel),
      textName(o.textName),
      textDesc(o.textDesc),
      m_newColor(o.m_newColor),
      m_defaultColor(o.m_defaultColor),
      index(o.index),
      m_t(o.m_t),
      m_isDecided(o.m_isDecided),
      m_master(o.m_master),
      m_elapsedTime(o.m_elapsedTime),
      m_isSelect(o.m_isSelect),
      m_mainFrame(o.m_mainFrame) {}

// Pointers to parts of the cloned tree are moved over to the copies. m_master is not among them;
// LevelUp sets it through SetMaster.
void Item::remapReferences(const engine::CloneMap& map) {
    map.remap(icon);
    map.remap(textLevel);
    map.remap(textName);
    map.remap(textDesc);
    map.remap(m_t);
    map.remap(m_mainFrame);
}

namespace {
float targetFrameRate() {
    int f = engine::Time::targetFrameRate();
    return static_cast<float>(f > 0 ? f : 60);
}
}  // namespace

void Item::isSelect(bool value) {
    m_isSelect = value;
    _UpdateImage();
}

void Item::OnClick() {
    // The window's callback sets this lock, so a second click during the closing pause does not
    // take the offer again.
    if (m_master && m_master->IsLock()) return;
    m_isDecided = false;
    if (!itemData) return;
    itemData->OnClick();
    if (m_onClickFunc) m_onClickFunc();
}

void Item::UpdateImage() {
    m_isDecided = false;
    if (!m_t) m_t = object()->getComponent<engine::RectTransform>();
    m_elapsedTime = 0;
    // Only x is reset, because y is the panel's place in the column.
    if (m_t) m_t->setAnchoredPosition({-270, m_t->anchoredPosition().y});
    if (!itemData || !itemData->itemData) return;
    const ItemData& d = *itemData->itemData;
    if (icon) icon->setSprite(d.itemIcon);
    if (textName) textName->setText(d.GetItemName());
    if (textLevel) {
        if (d.isUsing) {
            textLevel->setText("");
        } else if (itemData->isOpen) {
            // The number shown is one above the stored level, so a level of 2 reads "Lv.3".
            textLevel->setText("Lv." + std::to_string(itemData->level + 1));
            textLevel->setColor(m_defaultColor);
        } else {
            textLevel->setText("New!");
            textLevel->setColor(m_newColor);
        }
    }
    if (textDesc) textDesc->setText(itemData->GetDescriptText());
}

void Item::_UpdateImage() {
    if (m_mainFrame) m_mainFrame->setColor(m_isSelect ? engine::Color{0.4f, 1, 1, 1} : engine::Color::white());
}

void Item::update() {
    if (!m_t) return;
    const float a = m_isSelect ? 0.7f : 1.0f;
    if (m_mainFrame) m_mainFrame->setColor({1, a, a, 1});
    m_elapsedTime += 1.0f / targetFrameRate();
    // Panels start one after another: index 2 waits 0.2 s. Each frame then covers 70% of the
    // distance left, so x goes from -270 to -81 and then to -24.3.
    if (m_elapsedTime >= 0.1f * static_cast<float>(index)) {
        engine::Vec2 p = m_t->anchoredPosition();
        m_t->setAnchoredPosition({p.x + (0 - p.x) * 0.7f, p.y});
    }
}

void Item::onPointerClick(engine::PointerEvent&) {
    // The cursor has to move first, because the click leads to LevelUp::Hide, which switches off
    // the panels that are not selected and would take the clicked one with them.
    if (m_onCursorFunc) m_onCursorFunc(index);
    OnClick();
}

}  // namespace Quillbrook::Mirelight
