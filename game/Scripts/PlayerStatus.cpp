/*
 * Works out the player's starting stats in layers: fixed base values, then bought shop levels
 * times their item's gain, then flat changes for the chosen character. Each call starts over from
 * the base, so repeated calls do not add up.
 */
#include "PlayerStatus.h"

#include "Core/GameManager.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"

namespace Quillbrook::Mirelight {

void PlayerStatus::Reset(const GameManager& gm) {
    *this = PlayerStatus{};
    health = 100;
    damage = 0;
    moveSpeed = 100;
    coolTime = 0;
    healPower = 0;
    plusBulletNum = 0;
    caputureArea = 100;
    bulletSize = 100;
    bulletLifeTime = 0;
    expBonus = 0;
    moneyBonus = 0;
    lukcy = 1;

    // Bought shop levels, each worth its item's gain per level.
    const LevelBonus& b = gm.levelBonus;
    // An item id past the end of the list gains 0, so its levels count for nothing. Entries within
    // the list need their itemData set.
    auto gain = [&](int itemId) {
        const auto& items = gm.levelUpItems;
        return itemId < static_cast<int>(items.size()) ? items[itemId].itemData->ex_up_param : 0;
    };
    // Two levels at a gain of 10 make 100 + 20 = 120; character 3 then ends at 80.
    health += b.health * gain(14);
    damage += b.damage * gain(9);
    moveSpeed += b.moveSpeed * gain(3);
    coolTime += b.coolTime * gain(11);
    healPower += b.healPower * gain(10);
    plusBulletNum += b.plusBulletNum * gain(12);
    caputureArea += b.caputureArea * gain(8);
    bulletSize += b.bulletSize * gain(7);
    expBonus += b.expBonus * gain(13);
    moneyBonus += b.moneyBonus * gain(29);

    switch (gm.GetPlayerData().id) {
    case 1:
        moveSpeed += 30;
        health -= 30;
        coolTime += 20;
        break;
    case 2:
        health -= 30;
        bulletSize += 30;
        expBonus += 30;
        moneyBonus += 70;
        lukcy += 2;
        break;
    case 3:
        health -= 40;
        lukcy += 6;
        break;
    default: break;
    }
}

}  // namespace Quillbrook::Mirelight
