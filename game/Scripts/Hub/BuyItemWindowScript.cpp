/*
 * Walks the run item table and fills one shop row per permanent upgrade, using the children
 * already under the template's parent before it copies the template.
 */
#include "Hub/BuyItemWindowScript.h"

#include "Core/GameManager.h"
#include "Data/ItemData.h"
#include "Hub/BuyItemScript.h"
#include "UI/UITemplate.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

void BuyItemWindowScript::Show() {
    GameManager* gm = GameManager::instance;
    if (!gm || !m_template) return;
    engine::Transform* parent = m_template->transform().parent();
    int k = 0;
    for (const LevelUpItemData& entry : gm->levelUpItems) {
        if (!entry.itemData || !entry.itemData->isLevelUp) continue;
        BuyItemScript* row = nullptr;
        // k counts filled rows, not table entries, so skipped items leave no gap between rows.
        if (parent && k < parent->childCount()) {
            row = parent->child(k)->object()->getComponent<BuyItemScript>();
        } else if (engine::SceneObject* copy = UITemplate::Copy(*m_template->object(), parent)) {
            row = copy->getComponent<BuyItemScript>();
        }
        // A child without a BuyItemScript, or a failed copy, ends the filling here.
        if (!row) break;
        row->SetData(*entry.itemData);
        ++k;
    }
}

}  // namespace Quillbrook::Mirelight
