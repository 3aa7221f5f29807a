#include "Run/PlayerStatus.h"

#include <algorithm>
#include <climits>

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

    // Bought shop levels, each worth its item's gain per level. Loaded levels
    // are within the shop's range; the sums saturate all the same, so no
    // level a caller sets can overflow a stat.
    const LevelBonus& b = gm.levelBonus;
    auto gain = [&](int itemId) {
        const auto& items = gm.levelUpItems;
        return itemId < static_cast<int>(items.size()) ? items[itemId].itemData->ex_up_param : 0;
    };
    auto add = [&](int& field, int levels, int itemId) {
        long long v = static_cast<long long>(field) + static_cast<long long>(levels) * gain(itemId);
        field = static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
    };
    add(health, b.health, 14);
    add(damage, b.damage, 9);
    add(moveSpeed, b.moveSpeed, 3);
    add(coolTime, b.coolTime, 11);
    add(healPower, b.healPower, 10);
    add(plusBulletNum, b.plusBulletNum, 12);
    add(caputureArea, b.caputureArea, 8);
    add(bulletSize, b.bulletSize, 7);
    add(expBonus, b.expBonus, 13);
    add(moneyBonus, b.moneyBonus, 29);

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
