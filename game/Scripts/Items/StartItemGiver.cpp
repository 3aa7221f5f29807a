/*
 * Gives the starting items on the first live frame of a new run, then disables itself so they are
 * given once. Each item goes through the level-up window when there is one, otherwise straight to
 * the item's OnClick.
 */
#include "Items/StartItemGiver.h"

#include <string>

#include "Core/GameManager.h"
#include "Data/CharaData.h"
#include "Items/LevelUp.h"
#include "engine/core/Log.h"

namespace Quillbrook::Mirelight {

std::vector<int> StartItemGiver::s_giveItems;

namespace {
void take(GameManager& gm, int index) {
    if (index < 0 || index >= static_cast<int>(gm.levelUpItems.size())) {
        engine::Log::error("No item " + std::to_string(index) + " to give");
        return;
    }
    if (gm.uiLevelUp) gm.uiLevelUp->Select(index);
    else gm.levelUpItems[index].OnClick();
}
}  // namespace

bool StartItemGiver::CheckGiveItems(int itemCount, std::string* error) {
    for (int id : s_giveItems) {
        // A count of 31 accepts 0 to 30; the first number outside that range ends the check.
        if (id >= 0 && id < itemCount) continue;
        if (error)
            *error = "--give: there is no item " + std::to_string(id) + " (items are 0 to " +
                     std::to_string(itemCount - 1) + ")";
        return false;
    }
    return true;
}

void StartItemGiver::update() {
    GameManager* gm = GameManager::instance;
    // Stays enabled while waiting, so the test repeats on the next update.
    if (!gm || !gm->isLive) return;
    // A continued run has its items already.
    if (gm->isResumedRun) {
        setEnabled(false);
        return;
    }
    // With the window in the scene, GameStart has already given the weapon.
    if (!gm->uiLevelUp) take(*gm, gm->GetPlayerData().defaultWeaponId);
    // A number listed twice is taken twice: a weapon is first created, then raised to level 1.
    for (int id : s_giveItems) take(*gm, id);
    setEnabled(false);
}

}  // namespace Quillbrook::Mirelight
