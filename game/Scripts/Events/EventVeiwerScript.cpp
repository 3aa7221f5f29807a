/*
 * Fills a list with one row for each event and runs the traffic between row clicks, the unlock
 * offer and scene loading. A click on an open row goes straight to Show; a locked one opens the
 * offer, whose button pays and then ends in the same Show. Show starts a load and clears
 * m_canChange, and update polls the scene manager until that scene is in and sets it again. Every
 * frame the room taken by the panel is passed to the stills through two static values.
 */
#include "Events/EventVeiwerScript.h"

#include "Core/AudioManager.h"
#include "Core/GameSettings.h"
#include "Core/SceneFlow.h"
#include "Core/Wallet.h"
#include "Data/CharaData.h"
#include "Data/EventListData.h"
#include "Events/EventStillScript.h"
#include "Input/InputEx.h"
#include "UI/UIScroll.h"
#include "UI/UITemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void EventVeiwerScript::start() {
    if (AudioManager::instance) AudioManager::instance->StopBgm();
    engine::Time::setTimeScale(1);
    if (m_lockObj) m_lockObj->setActive(false);
    if (m_visibleButton) m_visibleButton->addClickListener([this] { showPanel(true); });
    if (m_unVisibleButton) m_unVisibleButton->addClickListener([this] { showPanel(false); });
    if (m_returnButton) m_returnButton->addClickListener([] { SceneFlow::Load("Home"); });
    if (m_lockCloseButton)
        m_lockCloseButton->addClickListener([this] {
            if (m_lockObj) m_lockObj->setActive(false);
        });
    buildEntries();
}

// The show button is visible exactly while the panel is hidden, so there is a way back by pointer
// as well as by cancel.
void EventVeiwerScript::showPanel(bool shown) {
    if (m_mainObj) m_mainObj->setActive(shown);
    if (m_visibleButton) m_visibleButton->object()->setActive(!shown);
}

void EventVeiwerScript::buildEntries() {
    if (!m_buttonTemplate) return;
    EventListData list;
    list.parse(m_textProduct);
    // Parse errors are only logged; the entries that did parse still get their rows.
    for (const std::string& e : list.errors) engine::Log::error(e);
    const CharaDataList& charas = charaDataList ? *charaDataList : CharaDataList::main();
    auto& store = engine::SaveStore::global();
    for (const EventEntry& e : list.entries) {
        if (EventListData::CharaLabel(e.chara, GameSettings::laungage, charas) == "?")
            engine::Log::error("event list line " + std::to_string(e.line + 1) + ": no character number " +
                               std::to_string(e.chara));
        engine::SceneObject* copy = UITemplate::Copy(*m_buttonTemplate);
        if (!copy) return;
        copy->setActive(true);
        Entry entry;
        entry.id = e.id;
        // The key's presence is what counts, not its value. The id doubles as scene name and save
        // key, so the mark EventSceneScript saves under the active scene's name opens the row
        // here.
        entry.open = store.exists(e.id);
        entry.object = copy;
        // The line number + 1 while no line is blank; a blank line makes no
        // row, so the row's own place in the list is what the cursor needs.
        entry.position = copy->transform().siblingIndex();
        if (auto* label = copy->getComponentInChildren<engine::UIText>())
            label->setText(EventListData::Label(e, GameSettings::laungage, charas));
        // Child 1 exists only with two or more children; a template without a marker simply gets
        // none.
        if (copy->transform().childCount() > 1) {
            entry.lockMarker = copy->transform().child(1)->object();
            entry.lockMarker->setActive(!entry.open);
        }
        entry.button = copy->getComponent<engine::UIButton>();
        if (entry.button) {
            entry.button->setInteractable(true);
            // Taken before the push below, so it is this row's own place in m_entries. The
            // listener keeps the index, not a pointer, because the vector may move its elements as
            // it grows.
            const size_t index = m_entries.size();
            entry.button->addClickListener([this, index] { onClickEntry(index); });
        }
        m_entries.push_back(entry);
    }
}

void EventVeiwerScript::onClickEntry(size_t index) {
    if (index >= m_entries.size()) return;
    const Entry& e = m_entries[index];
    // The cursor moves first, for locked rows too and while a scene is still loading.
    if (m_uiScroll) m_uiScroll->OnClickButton(e.position);
    if (e.open) {
        Show(e.id);
        return;
    }
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Miss);
    ShowUnlockWindow(e.id);
    m_currentLockIndex = e.position;
    m_currentLockButton = e.button;
    if (m_lockText)
        m_lockText->setText(GameSettings::laungage == 0 ? "一度シーンを見ると解放されます"
                                                        : "Watch this scene once to unlock it.");
    if (m_lockObj) m_lockObj->setActive(true);
}

void EventVeiwerScript::ShowUnlockWindow(const std::string& id) {
    if (m_unlockMessageText)
        m_unlockMessageText->setText(GameSettings::laungage == 0 ? "金の力で解放" : "Unlock with coins");
    if (m_unlockMoneyValueText) m_unlockMoneyValueText->setText(std::to_string(kUnlockPrice));
    if (!m_unlockButton) return;
    // One button serves every locked row. Without this, listeners from rows offered earlier would
    // stay on it, and one press would try to buy those as well.
    m_unlockButton->removeAllListeners();
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id) {
            m_unlockButton->addClickListener([this, i] { unlock(i); });
            break;
        }
}

void EventVeiwerScript::unlock(size_t index) {
    if (index >= m_entries.size()) return;
    // Paid and unlocked in one write: never coins gone and the scene locked.
    engine::SaveStore::Action action(engine::SaveStore::global());
    // A refused payment leaves the row locked and the offer open.
    if (!Wallet::PayMoney(kUnlockPrice)) return;
    Entry& e = m_entries[index];
    engine::SaveStore::global().save(e.id, true);
    e.open = true;
    // If another scene is still loading, this closes the offer and goes no further; the row is
    // open by now, so a later click shows the scene.
    Show(e.id);
    if (e.lockMarker) e.lockMarker->setActive(false);
    if (e.button) e.button->setInteractable(true);
}

// Closes the offer whatever follows, then swaps scenes unless a load is still pending.
void EventVeiwerScript::Show(const std::string& id) {
    if (m_lockObj) m_lockObj->setActive(false);
    if (!m_canChange) return;
    if (!engine::SceneManager::hasScene(id)) {
        // Nothing would ever report loaded: the gallery would wait forever.
        engine::Log::error("Scene '" + id + "' does not exist");
        return;
    }
    if (!m_currentId.empty()) engine::SceneManager::unloadSceneAsync(m_currentId);
    engine::SceneManager::loadSceneAsync(id, true);
    m_canChange = false;
    // Set when the load starts, not when it ends: update needs the name to know which scene to
    // wait for, and the empty note disappears at once.
    m_currentId = id;
}

void EventVeiwerScript::update() {
    _ReserveRoom();
    if (m_moneyText) m_moneyText->setText(std::to_string(Wallet::Money));
    if (m_emptyNote) m_emptyNote->setActive(m_currentId.empty());
    // Handled before m_canChange is refreshed below, so a cancel in the very frame the load
    // completes still does not leave the gallery.
    if (InputEx::IsCancel()) _OnCancel();
    if (!m_currentId.empty() && !engine::SceneManager::isLoaded(m_currentId)) return;
    m_canChange = true;
}

void EventVeiwerScript::_OnCancel() {
    // The innermost thing open closes first: the unlock offer, then the
    // hidden panel comes back, and only then the gallery is left.
    if (m_lockObj && m_lockObj->activeSelf()) {
        m_lockObj->setActive(false);
        return;
    }
    if (m_mainObj && !m_mainObj->activeSelf()) {
        showPanel(true);
        return;
    }
    if (m_canChange) SceneFlow::Load("Home");
}

void EventVeiwerScript::onDestroy() {
    // Static values outlive this object, so the last panel's size must not stay behind in them.
    EventStillScript::s_reservedLeft = 0;
    EventStillScript::s_reservedBottom = 0;
}

// The scene is shown in the part of the screen the panel leaves free: right
// of it, or above it where the panel spans the screen's width (upright).
void EventVeiwerScript::_ReserveRoom() {
    // Cleared on every call, so at most one of the two is set, and a hidden panel reserves
    // nothing.
    EventStillScript::s_reservedLeft = 0;
    EventStillScript::s_reservedBottom = 0;
    if (!m_mainObj || !m_mainObj->activeSelf()) return;
    auto* r = m_mainObj->getComponent<engine::RectTransform>();
    engine::Canvas* canvas = r ? r->canvas() : nullptr;
    if (!canvas) {
        // Without a canvas there is no scale to convert with; m_panelWidth is already in UI units.
        EventStillScript::s_reservedLeft = m_panelWidth;
        return;
    }
    const engine::RectF s = r->screenRect();
    const float k = canvas->scaleFactor();
    const engine::RectF area = engine::Canvas::safeArea();
    // Dividing by the canvas scale gives UI units. With a scale of 2 and an area 1200 wide from 0,
    // a panel 400 wide at the left reserves 200. In an area 800 by 1600, a panel 800 wide starting
    // at y 1000 passes the 600 limit and reserves (1600 - 1000) / 2 = 300 at the bottom.
    if (s.w > area.w * 0.75f) EventStillScript::s_reservedBottom = (area.y + area.h - s.y) / k;
    else EventStillScript::s_reservedLeft = (s.x + s.w - area.x) / k;
}

}  // namespace Quillbrook::Mirelight
