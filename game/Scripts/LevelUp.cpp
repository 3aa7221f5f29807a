/*
 * Forwards a choice to the item's OnClick, ignoring an index out of range or a missing
 * GameManager.
 */
#include "LevelUp.h"

#include "Core/GameManager.h"

namespace Quillbrook::Mirelight {

void LevelUp::Select(int index) {
    GameManager* gm = GameManager::instance;
    if (!gm || index < 0 || index >= static_cast<int>(gm->levelUpItems.size())) return;
    gm->levelUpItems[index].OnClick();
}

}  // namespace Quillbrook::Mirelight
