/*
 * Lists the current run's stats as rows of name and value, and wires the button that quits the
 * game. UpdateImage resets m_cursorIndex and requests one row per stat worth showing; CreateText
 * reuses the row at that index or copies the template, then advances it. Rows left over from a
 * longer list are blanked and hidden, so the same row objects serve every refresh.
 */
#include "Options/GameOptionScript.h"

#include <string>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "UI/UITemplate.h"
#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
std::string plus(int v, const char* unit) { return "+ " + std::to_string(v) + unit; }
// One decimal, from tenths: 15 -> "1.5".
std::string tenths(int v) { return std::to_string(v / 10) + "." + std::to_string(v % 10); }
}  // namespace

// Leaves m_endWired at false, so a clone adds the quit handler to its own button. The copied
// pointers still refer to the source's objects until remapReferences runs.
GameOptionScript::GameOptionScript(const GameOptionScript& o)
    : engine::Behaviour(o),
      m_textTemplate(o.m_textTemplate),
      m_endButton(o.m_endButton),
      m_cursorIndex(o.m_cursorIndex),
      m_textList(o.m_textList),
      c1(o.c1),
      c2(o.c2) {}

void GameOptionScript::remapReferences(const engine::CloneMap& map) {
    map.remap(m_textTemplate);
    map.remap(m_endButton);
    // Bound by reference so that the remapped pointers are written back into the list.
    for (auto& [name, value] : m_textList) {
        map.remap(name);
        map.remap(value);
    }
}

GameOptionScript::TextPair GameOptionScript::_TemplatePair() const {
    if (!m_textTemplate) return {nullptr, nullptr};
    auto texts = m_textTemplate->getComponentsInChildren<engine::UIText>(true);
    return {texts.size() > 0 ? texts[0] : nullptr, texts.size() > 1 ? texts[1] : nullptr};
}

// The row a text belongs to: its ancestor next to the template row.
engine::SceneObject* GameOptionScript::_RowOf(engine::UIText* text) const {
    if (!text || !m_textTemplate) return nullptr;
    engine::Transform* list = m_textTemplate->transform().parent();
    // Climbs from the text until the parent is the template's parent; a text outside that list
    // gives null.
    for (engine::Transform* t = &text->object()->transform(); t; t = t->parent())
        if (t->parent() == list) return t->object();
    return nullptr;
}

void GameOptionScript::awake() {
    auto [name, value] = _TemplatePair();
    if (name) name->setText("");
    if (value) value->setText("");
    object()->setActive(false);
}

GameOptionScript::TextPair GameOptionScript::CreateText() {
    TextPair pair{nullptr, nullptr};
    if (m_cursorIndex < static_cast<int>(m_textList.size())) {
        pair = m_textList[m_cursorIndex];
        // An earlier, shorter list may have hidden this row.
        if (engine::SceneObject* r = _RowOf(pair.first)) r->setActive(true);
    } else if (m_textTemplate) {
        engine::SceneObject* row = UITemplate::Copy(*m_textTemplate);
        row->setActive(true);
        auto texts = row->getComponentsInChildren<engine::UIText>(true);
        pair = {texts.size() > 0 ? texts[0] : nullptr, texts.size() > 1 ? texts[1] : nullptr};
        m_textList.push_back(pair);
    }
    // Set on each use, so the colours alternate by position in the list, whichever stat the row
    // shows.
    const engine::Color& c = m_cursorIndex % 2 == 1 ? c1 : c2;
    if (pair.first) pair.first->setColor(c);
    if (pair.second) pair.second->setColor(c);
    ++m_cursorIndex;
    return pair;
}

void GameOptionScript::UpdateImage() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // One handler is enough: quitting once ends the game.
    if (m_endButton && !m_endWired) {
        m_endButton->addClickListener([] { engine::Application::quit(); });
        m_endWired = true;
    }
    // Registers the template as row 0, so CreateText fills it first and makes copies only from row
    // 1 on.
    if (m_textList.empty()) m_textList.push_back(_TemplatePair());
    m_cursorIndex = 0;
    const bool en = GameSettings::laungage == 1;
    const PlayerStatus& s = gm->status;
    // A stat that is not shown does not advance m_cursorIndex, so the list has no gaps and the
    // colours keep alternating.
    auto row = [&](bool when, const char* jp, const char* enName, const std::string& value) {
        if (!when) return;
        auto [name, text] = CreateText();
        if (name) name->setText(en ? enName : jp);
        if (text) text->setText(value);
    };
    // Shown unconditionally, so the template row is in use after every refresh and the clean-up
    // below starts at index 1 or later.
    row(true, "最大HP", "max HP", std::to_string(s.health) + " ");
    // Held in tenths: 15 reads "1.5".
    row(s.healPower > 0, "1秒毎のHPリジェネ", "auto heal HP per sec", tenths(s.healPower) + " ");
    row(s.damage > 0, "武器ダメージボーナス", "weapon damage bonus", plus(s.damage, "%"));
    row(s.coolTime > 0, "武器クールタイム", "weapon cool time", "- " + std::to_string(s.coolTime) + "%");
    // Sizes and speed count from a base of 100, so 120 reads "+ 20%" and 100 hides the row.
    row(s.bulletSize > 100, "武器攻撃範囲", "bullet size", plus(s.bulletSize - 100, "%"));
    row(s.plusBulletNum > 0, "武器追加段数", "plus bullet num", plus(s.plusBulletNum, " "));
    row(s.moveSpeed > 100, "移動スピード", "move speed", plus(s.moveSpeed - 100, "%"));
    row(s.expBonus > 0, "EXPボーナス", "exp bonus", plus(s.expBonus, "%"));
    row(s.caputureArea > 100, "アイテム回収範囲", "capture area size", plus(s.caputureArea - 100, "%"));
    row(s.moneyBonus > 0, "取得コイン", "earn money", plus(s.moneyBonus, "%"));
    row(s.lukcy > 0, "幸運", "lucky", plus(s.lukcy, " "));
    // Rows of an earlier, longer list would otherwise keep showing old bonuses.
    for (size_t i = static_cast<size_t>(m_cursorIndex); i < m_textList.size(); ++i) {
        auto [name, value] = m_textList[i];
        if (name) name->setText("");
        if (value) value->setText("");
        if (engine::SceneObject* r = _RowOf(name); r && i > 0) r->setActive(false);
    }
}

}  // namespace Quillbrook::Mirelight
