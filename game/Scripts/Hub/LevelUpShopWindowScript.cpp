/*
 * Runs the upgrade shop: opening raises the run wait and fills the rows, closing drops it. init
 * does its work once, from start or from the first Show, whichever comes first. Rows stay in
 * m_list between openings and are copied from the template only when the list is too short. _Reset
 * ends in Show, so the rows are filled again after the refund.
 */
#include "Hub/LevelUpShopWindowScript.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/Wallet.h"
#include "Data/ItemData.h"
#include "Hub/BuyItemScript.h"
#include "Input/InputEx.h"
#include "UI/UITemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
const ItemDataList& catalogue() {
    GameManager* gm = GameManager::instance;
    // The game manager's list wins; the main list serves when there is no manager or it holds
    // none.
    return gm && gm->itemDataList ? *gm->itemDataList : ItemDataList::main();
}
bool listed(const ItemData& d) { return d.isEnable && d.isLevelUp; }
}  // namespace

void LevelUpShopWindowScript::init() {
    if (m_isInit) return;
    m_isInit = true;
    m_list.clear();
    // The template is a real row, so the first listed item needs no copy.
    if (m_template) m_list.push_back(m_template);
    if (m_resetButton) {
        // Earlier listeners go first, so that one click runs the action once.
        m_resetButton->removeAllListeners();
        m_resetButton->addClickListener([this] { _Reset(); });
    }
    if (m_cancelButton) {
        m_cancelButton->removeAllListeners();
        m_cancelButton->addClickListener([this] { Close(); });
    }
}

void LevelUpShopWindowScript::start() {
    // Opened before its first frame (Show calls init itself): stays open.
    if (m_isInit) return;
    init();
    object()->setActive(false);
}

bool LevelUpShopWindowScript::IsOpen() const { return object()->activeInHierarchy(); }

void LevelUpShopWindowScript::Show() {
    init();
    GameManager* gm = GameManager::instance;
    if (gm) gm->isWait = true;
    object()->setActive(true);
    // The pulse that opened the shop must not also buy the row under the cursor.
    InputEx::s_enterCount = 0;
    ++shownCount;
    size_t k = 0;
    for (const ItemData& item : catalogue().List) {
        if (!listed(item)) continue;
        // With three listed items and only the template in m_list, k = 1 and k = 2 each add a
        // copy; the next opening finds all three rows ready.
        if (k >= m_list.size()) {
            if (!m_template) break;
            engine::SceneObject* copy = UITemplate::Copy(*m_template->object());
            BuyItemScript* row = copy ? copy->getComponent<BuyItemScript>() : nullptr;
            if (!row) break;
            m_list.push_back(row);
        }
        m_list[k]->SetData(item);
        ++k;
    }
}

void LevelUpShopWindowScript::Close() {
    object()->setActive(false);
    if (GameManager::instance) GameManager::instance->isWait = false;
}

void LevelUpShopWindowScript::_Reset() {
    object()->setActive(true);
    // Every level back and its coins: one write, never a half refund.
    engine::SaveStore::Action action(engine::SaveStore::global());
    for (const ItemData& item : catalogue().List)
        if (listed(item)) item.Reset();
    // The coins are saved after the loop, when every listed item has been reset, and still inside
    // the action.
    Wallet::SaveMoney();
    ++resetCount;
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Select);
    // This counts as an opening too, so shownCount rises with each reset.
    Show();
}

void LevelUpShopWindowScript::update() {
    // Read every frame, so the amount follows purchases and refunds without being told of them.
    if (m_moneyText) m_moneyText->setText(std::to_string(Wallet::Money));
}

void LevelUpShopWindowScript::lateUpdate() {
    if (InputEx::IsCancel()) Close();
}

nlohmann::json LevelUpShopWindowScript::reportState() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const BuyItemScript* row : m_list) {
        if (!row || !row->m_itemData) continue;
        const ItemData& d = *row->m_itemData;
        nlohmann::json r;
        r["itemId"] = d.itemId;
        r["name"] = d.GetItemName();
        r["count"] = row->BoughtCount();
        r["maxLevel"] = d.maxLevel;
        // The price is the text MAX once the bought count reaches maxLevel, and the value of
        // CalcCost below it, so readers of the report must accept both.
        r["price"] = row->BoughtCount() >= d.maxLevel ? nlohmann::json("MAX") : nlohmann::json(d.CalcCost());
        r["misses"] = row->missCount;
        rows.push_back(r);
    }
    return {{"open", IsOpen()}, {"shown", shownCount}, {"resets", resetCount}, {"rows", rows}};
}

}  // namespace Quillbrook::Mirelight
