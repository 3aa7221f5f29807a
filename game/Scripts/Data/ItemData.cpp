/*
 * Turns the records of items.json into the item catalogue, and answers from each record what the
 * shop and the level-up offers show and charge. Loading reads the records through JsonFields,
 * checks them against each other and keeps the result in one shared list. Prices are not stored:
 * they are worked out from buyCost and the number of bought levels, which lives in the save store
 * under the item's id. Buying price, total and refund go through the same per-level rule, so they
 * agree to the coin. loadMain has to run before main() has anything to give.
 */
#include "Data/ItemData.h"

#include <algorithm>
#include <climits>

#include "Core/GameSettings.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Data/AssetLookup.h"
#include "Data/CompositeFormat.h"
#include "Data/JsonFields.h"
#include "Items/Gear.h"
#include "Items/LevelUpItemData.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {
namespace {
bool english() { return GameSettings::laungage != 0; }

// An index outside the table gives a zero value, so a level the table doesn't cover reads as no
// gain.
template <class T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : T{};
}

// Price of the level after i bought ones. Each step adds one and a half times buyCost: with
// buyCost 100, levels 0, 1 and 2 cost 100, 250 and 400.
int priceOfLevel(int i, int buyCost) {
    float f = (static_cast<float>(i) + 1.0f + 0.5f * static_cast<float>(i)) * static_cast<float>(buyCost);
    // Converting a float past the int range is undefined: the price stops at
    // the largest one (a negative one, which a checked table never has, at
    // the smallest, and the wallet refuses it).
    if (!(f < 2147483648.0f)) return INT_MAX;
    if (!(f > -2147483648.0f)) return INT_MIN;
    // The cast drops the fraction: buyCost 5 at i = 1 gives 12.5, so the price is 12.
    return static_cast<int>(f);
}

// What the first n levels cost together, without the int's limit.
long long paidFor(int n, int buyCost) {
    long long sum = 0;
    // Each level is capped and truncated on its own before it is added, as it was when sold.
    // Rounding the sum instead could differ from what was paid.
    for (int i = 0; i < n; ++i) sum += priceOfLevel(i, buyCost);
    return sum;
}
}  // namespace

std::string ItemData::GetItemName() const { return english() ? itemNameEn : itemName; }

std::string ItemData::GetDescriptText() const {
    const std::string& text = english() ? itemDescBaseEn : itemDescBase;
    if (itemType == ItemType::Heal) return CompositeFormat::format(text, {});
    // The shop has no run level to show, so {0} is a fixed "0" and {1} carries ex_up_param.
    return CompositeFormat::format(text, {"0", std::to_string(ex_up_param)});
}

std::string ItemData::GetDescriptText(int L, const LevelUpItemData& state) const {
    const std::string& text = english() ? itemDescBaseEn : itemDescBase;
    switch (itemType) {
    case ItemType::Melee:
    case ItemType::Range: {
        // A weapon not yet open in this run shows its base text as written. Once open, the offer
        // lists just the gains of level L, and a gain of zero is left out.
        if (!state.isOpen) return text;
        std::string out;
        float d = at(damages, L);
        int c = at(counts, L);
        if (d > 0) out += std::string(english() ? "damage" : "ダメージ") + "+ " + CompositeFormat::oneDecimal(d) + " ";
        if (c > 0) out += std::string(english() ? "bullet num" : "弾数") + " + " + std::to_string(c) + " ";
        if (L < static_cast<int>(penes.size()) && penes[L] > 0)
            out += std::string(english() ? "pierce" : "貫通") + " + " + std::to_string(penes[L]) + " ";
        return out;
    }
    case ItemType::Glove:
    case ItemType::Shoe: {
        const float rate = at(damages, L);
        // damages holds a fraction for gear and the text wants a percentage: 0.25 becomes 25 in
        // {0}, with the level's count in {1}.
        std::vector<std::string> args = {CompositeFormat::shortest(rate * 100.0f), std::to_string(at(counts, L))};
        // A glove sets every ranged weapon's interval rather than shortening
        // it: {2} is the interval, so its text can say what it does.
        if (itemType == ItemType::Glove) args.push_back(CompositeFormat::shortest(Gear::RangedInterval(rate)));
        return CompositeFormat::format(text, args);
    }
    case ItemType::Heal: return CompositeFormat::format(text, {});
    }
    return text;
}

int ItemData::BoughtCount() const {
    int n = engine::SaveStore::global().load(SaveKeys::Bought(itemId), 0);
    // The inner max matters because std::clamp is undefined when its upper bound is below its
    // lower one, which a negative maxLevel would cause.
    return std::clamp(n, 0, std::max(maxLevel, 0));
}

// The bought count doubles as the zero-based index of the next level: with two bought, this is the
// price of the third.
int ItemData::CalcCost() const { return priceOfLevel(BoughtCount(), buyCost); }

int ItemData::CalcAllCost() const {
    // The sum can pass the int range even when each price fits, so it is capped here. Reset uses
    // the uncapped sum.
    return static_cast<int>(std::min<long long>(paidFor(BoughtCount(), buyCost), INT_MAX));
}

bool ItemData::Reset() const {
    // The refund is the shop's, not a run's income: no title-mode rule, no
    // coin bonus. Levels cleared without their coins would be lost for good.
    const long long refund = paidFor(BoughtCount(), buyCost);
    if (!Wallet::Refund(refund)) {
        engine::Log::error("Refund of " + std::to_string(refund) + " coins for item " + std::to_string(itemId) +
                           " refused: the wallet cannot hold it; its levels stay bought");
        return false;
    }
    // Cleared only after the wallet has accepted the coins. From then on paidFor gives 0, so the
    // same levels can't be refunded twice.
    engine::SaveStore::global().save(SaveKeys::Bought(itemId), 0);
    return true;
}

// The old list is dropped first, so after a failure List holds just the records before the bad
// one. Callers must go by the return value.
bool ItemDataList::load(const nlohmann::json& json, std::string* error) {
    List.clear();
    errorAt = {};
    if (!json.is_object() || !json.contains("items") || !json["items"].is_array())
        return jsonFail(error, "expected an object with an \"items\" array");
    int index = 0;
    for (const auto& j : json["items"]) {
        ItemData d;
        JsonFields f(j, "item " + std::to_string(index), error);
        f.boolean("isEnable", d.isEnable);
        // The position of a name is cast to the enum below, so both name lists must stay in the
        // order of ItemType and WeaponBulletType.
        static constexpr const char* kTypes[] = {"Melee", "Range", "Glove", "Shoe", "Heal"};
        static constexpr const char* kBulletTypes[] = {"ShotGun", "MachineGun"};
        int type = 0, bulletType = 0;
        f.enumeration("itemType", type, kTypes, true);
        f.integer("itemId", d.itemId, true);
        f.text("itemName", d.itemName, true);
        f.text("itemNameEn", d.itemNameEn, true);
        f.text("itemDescBase", d.itemDescBase);
        f.text("itemDescBaseEn", d.itemDescBaseEn);
        f.sprite("itemIcon", d.itemIcon);
        f.boolean("isChestBoxOnly", d.isChestBoxOnly);
        f.boolean("isUsing", d.isUsing);
        f.boolean("isRandomPos", d.isRandomPos);
        f.number("baseDamage", d.baseDamage);
        f.integer("baseCount", d.baseCount);
        f.integer("basePene", d.basePene);
        f.numbers("damages", d.damages);
        f.integers("counts", d.counts);
        f.integers("penes", d.penes);
        f.prefab("projectile", d.projectile);
        f.sprite("hand", d.hand);
        f.number("coolTime", d.coolTime);
        f.boolean("isLevelUp", d.isLevelUp);
        f.integer("buyCost", d.buyCost);
        f.integer("maxLevel", d.maxLevel);
        f.integer("appearLevel", d.appearLevel);
        f.integer("ex_up_param", d.ex_up_param);
        f.enumeration("weaponBulletType", bulletType, kBulletTypes);
        // Has to follow the last read, since a key not yet asked for counts as unknown.
        f.noOtherKeys();
        // Set before the checks, so that a failure in any of them leaves the record's index for
        // the error's line.
        errorAt = {"items", index, ""};
        if (!f.ok()) return false;
        // A negative price would pay the player for every level "bought".
        if (d.buyCost < 0) {
            errorAt.key = "buyCost";
            return jsonFail(error, "item " + std::to_string(index) + ": buyCost must be 0 or more (is " +
                                       std::to_string(d.buyCost) + ")");
        }
        d.itemType = static_cast<ItemData::ItemType>(type);
        d.weaponBulletType = static_cast<ItemData::WeaponBulletType>(bulletType);
        if (d.itemId != index)
            return jsonFail(error, "item " + std::to_string(index) + ": itemId must equal its position");
        // Both tables are looked up with the same level, so each damages entry needs a counts
        // entry beside it; counts may be longer.
        if (d.counts.size() < d.damages.size())
            return jsonFail(error, "item " + std::to_string(index) + ": counts must be at least as long as damages");
        List.push_back(std::move(d));
        ++index;
    }
    errorAt = {};
    return true;
}

bool ItemDataList::loadFile(const std::string& path, std::string* error) { return loadListFile(*this, path, error); }

namespace {
// Built on first use and shared by main() and loadMain(). Loading again refills the same object: a
// reference to the list stays good, but pointers to its items do not.
ItemDataList& mainItems() {
    static ItemDataList list;
    return list;
}
}  // namespace

const ItemDataList& ItemDataList::main() { return mainItems(); }
bool ItemDataList::loadMain(const std::string& root, std::string* error) {
    return mainItems().loadFile(root + "/data/items.json", error);
}

}  // namespace Quillbrook::Mirelight
