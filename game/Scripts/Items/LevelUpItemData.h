#pragma once
#include <memory>
#include <string>

namespace Quillbrook::Mirelight {

class Gear;
class ItemData;
class PlayerStatus;
class Weapon;

// The run state of one catalogue item: level, the weapon or gear it made.
class LevelUpItemData {
public:
    explicit LevelUpItemData(const ItemData* data);
    ~LevelUpItemData();
    LevelUpItemData(LevelUpItemData&&) noexcept;
    LevelUpItemData& operator=(LevelUpItemData&&) noexcept;

    const ItemData* itemData = nullptr;
    int level = 0;
    std::unique_ptr<Weapon> weapon;
    std::unique_ptr<Gear> gear;
    bool isOpen = false;
    bool isBuyItem = false;

    int GetLevel() const { return level; }
    bool IsOpen() const { return isOpen; }
    bool IsBuyItem() const { return isBuyItem; }
    bool IsMaxLevel() const;
    bool IsAppearLevel(int playerLevel) const;
    // Takes the item once.
    void OnClick();
    void LevelUp() { OnClick(); }
    void CalcData(PlayerStatus& status) const;
    std::string GetDescriptText() const;
};

}  // namespace Quillbrook::Mirelight
