#pragma once

namespace Quillbrook::Mirelight {

class GameManager;

// The run's stat record, rebuilt from scratch whenever an item is taken:
// base values, bought shop levels, the character, then the items.
class PlayerStatus {
public:
    int health = 100;
    int damage = 0;
    int moveSpeed = 100;
    int coolTime = 0;
    int healPower = 0;
    int plusBulletNum = 0;
    int caputureArea = 100;
    int bulletSize = 100;
    int bulletLifeTime = 0;
    int expBonus = 0;
    int moneyBonus = 0;
    int lukcy = 0;

    // Base values, bought levels (scaled by each shop item's gain) and the
    // character's changes; the items are added afterwards by the run manager.
    void Reset(const GameManager& manager);
};

}  // namespace Quillbrook::Mirelight
