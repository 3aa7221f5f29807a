/*
 * Loads and saves the bought upgrade levels through one table, so both directions pair fields and
 * item numbers alike.
 */
#include "Run/LevelBonus.h"

#include "Core/SaveKeys.h"
#include "Data/ItemData.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {
namespace {
// The number is both the index in the catalogue and the source of the save key, so changing one
// detaches the levels already saved. Fields not listed are neither loaded nor saved.
template <class Fn>
void forKeyed(LevelBonus& b, Fn fn) {
    fn(b.health, 14);
    fn(b.damage, 9);
    fn(b.moveSpeed, 3);
    fn(b.coolTime, 11);
    fn(b.healPower, 10);
    fn(b.plusBulletNum, 12);
    fn(b.caputureArea, 8);
    fn(b.bulletSize, 7);
    fn(b.expBonus, 13);
    fn(b.moneyBonus, 29);
}
}  // namespace

void LevelBonus::Load() { Load(ItemDataList::main()); }

void LevelBonus::Load(const ItemDataList& catalogue) {
    const int n = static_cast<int>(catalogue.List.size());
    // A key whose item is missing from the catalogue has nothing to raise.
    forKeyed(*this, [&](int& field, int itemId) { field = itemId < n ? catalogue.List[itemId].BoughtCount() : 0; });
}

void LevelBonus::Save() const {
    auto& store = engine::SaveStore::global();
    // forKeyed() needs a changeable object, which this const method is not.
    LevelBonus copy = *this;
    forKeyed(copy, [&](int& field, int itemId) { store.save(SaveKeys::Bought(itemId), field); });
}

}  // namespace Quillbrook::Mirelight
