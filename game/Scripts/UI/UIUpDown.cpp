/*
 * Keeps one position into a list of shown words, with a parallel list of integers or string keys
 * to report from. Arrow buttons, direction edges and taps on the row all end in _Down or _Up,
 * which wrap or clamp the position and pass through _Changed to refresh the row and run the
 * action. SetData fills the lists and only refreshes, so loading a value reports nothing.
 */
#include "UI/UIUpDown.h"

#include <algorithm>

#include "Input/InputEx.h"
#include "UI/ButtonEx.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

// The members are listed by hand: a new one must be added here too, or copies start with its
// default value.
UIUpDown::UIUpDown(const UIUpDown& o)
    : UIComponentBase(o),
      m_downButton(o.m_downButton),
      m_upButton(o.m_upButton),
      m_valueText(o.m_valueText),
      m_isLoopValue(o.m_isLoopValue),
      m_words(o.m_words),
      m_keys(o.m_keys),
      m_values(o.m_values),
      m_currentIndex(o.m_currentIndex) {}

void UIUpDown::remapReferences(const engine::CloneMap& map) {
    UIComponentBase::remapReferences(map);
    map.remap(m_downButton);
    map.remap(m_upButton);
    map.remap(m_valueText);
}

void UIUpDown::awake() {
    UIComponentBase::awake();
    if (m_downButton) m_downButton->SetOnClickFunc([this] { _Down(); });
    if (m_upButton) m_upButton->SetOnClickFunc([this] { _Up(); });
    // Shows data that was set before the row woke; with no words yet this changes nothing.
    _Update();
}

// With values {10, 20, 30}, a value of 30 gives position 2, while 25 is not found and gives 0.
void UIUpDown::SetData(bool isLoop, int value, const std::vector<int>& values, std::function<void(int)> action) {
    m_isLoopValue = isLoop;
    auto it = std::find(values.begin(), values.end(), value);
    m_currentIndex = it == values.end() ? 0 : static_cast<int>(it - values.begin());
    m_onChangeValueInt = std::move(action);
    m_words.clear();
    for (int v : values) m_words.push_back(std::to_string(v));
    m_values = values;
    _Update();
}

// views[i] is the label for keys[i], so both lists must run in the same order. Stepping is bounded
// by the views; a position beyond the keys reports nothing.
void UIUpDown::SetData(bool isLoop, const std::string& value, const std::vector<std::string>& views,
                       const std::vector<std::string>& keys, std::function<void(const std::string&)> action) {
    auto it = std::find(keys.begin(), keys.end(), value);
    m_currentIndex = it == keys.end() ? 0 : static_cast<int>(it - keys.begin());
    m_isLoopValue = isLoop;
    m_onChangeValueString = std::move(action);
    m_words = views;
    m_keys = keys;
    _Update();
}

void UIUpDown::_Update() {
    if (m_words.empty()) return;
    const int n = static_cast<int>(m_words.size());
    if (m_currentIndex >= 0 && m_currentIndex < n && m_valueText) m_valueText->setText(m_words[m_currentIndex]);
    // With three words and no looping, position 0 hides the down arrow and position 2 the up
    // arrow.
    if (m_downButton) m_downButton->object()->setActive(m_isLoopValue || m_currentIndex > 0);
    if (m_upButton) m_upButton->object()->setActive(m_isLoopValue || m_currentIndex < n - 1);
}

void UIUpDown::_Down() {
    if (m_words.empty()) return;
    // From position 0 of three words, a step down lands on 2 when looping and stays at 0
    // otherwise.
    if (--m_currentIndex < 0) m_currentIndex = m_isLoopValue ? static_cast<int>(m_words.size()) - 1 : 0;
    _Changed();
}

void UIUpDown::_Up() {
    if (m_words.empty()) return;
    if (++m_currentIndex >= static_cast<int>(m_words.size()))
        m_currentIndex = m_isLoopValue ? 0 : static_cast<int>(m_words.size()) - 1;
    _Changed();
}

// Called even when a step past a non-looping end left the position as it was.
void UIUpDown::_Changed() {
    _Update();
    if (m_onChangeValueInt && m_currentIndex < static_cast<int>(m_values.size()))
        m_onChangeValueInt(m_values[m_currentIndex]);
    if (m_onChangeValueString && m_currentIndex < static_cast<int>(m_keys.size()))
        m_onChangeValueString(m_keys[m_currentIndex]);
}

std::string UIUpDown::Word() const {
    return m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_words.size()) ? m_words[m_currentIndex] : "";
}

void UIUpDown::update() {
    UIComponentBase::update();
    if (!m_isSelect) return;
    if (InputEx::IsLeft()) _Down();
    if (InputEx::IsRight()) _Up();
}

// The arrows take their own taps; the rest of the row is two halves.
void UIUpDown::onPointerClick(engine::PointerEvent& e) {
    UIComponentBase::onPointerClick(e);
    auto* rt = object()->getComponent<engine::RectTransform>();
    if (!rt) return;
    // Both sides are in the row's local space, so the split follows the row wherever it is; a tap
    // exactly on the centre steps up.
    if (rt->screenToLocal(e.position).x < rt->rect().center().x) _Down();
    else _Up();
}
