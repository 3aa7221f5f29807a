/*
 * Keeps the coin balance and the current run's coin count within 0 to INT_MAX and writes them to
 * the save store. LoadMoney has to run before SaveMoney will write. During a recorded run,
 * SaveMoney also raises the banked mark that AddRunCoins measures new coins against.
 */
#include "Core/Wallet.h"

#include <algorithm>
#include <climits>

#include "Core/RunRecord.h"
#include "Core/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

void Wallet::Add(long long v) {
    Money = static_cast<int>(std::clamp<long long>(static_cast<long long>(Money) + v, 0, INT_MAX));
}

// Pays the change in the part of RunCoins above the banked mark. With RunCoins 5, RunCoinsBanked
// 10 and v 8, that part goes from 0 to 3, so the balance gains 3.
void Wallet::AddRunCoins(long long v) {
    const long long before = std::max(0, RunCoins - RunCoinsBanked);
    RunCoins = static_cast<int>(std::clamp<long long>(static_cast<long long>(RunCoins) + v, 0, INT_MAX));
    const long long after = std::max(0, RunCoins - RunCoinsBanked);
    Add(after - before);
}

bool Wallet::PayMoney(int moneyValue) {
    if (moneyValue < 0 || Money < moneyValue) return false;
    Money -= moneyValue;
    SaveMoney();
    return true;
}

bool Wallet::Refund(long long amount) {
    // Compares with the room left, worked out in long long, so no sum can overflow.
    if (amount < 0 || amount > static_cast<long long>(INT_MAX) - Money) return false;
    Money += static_cast<int>(amount);
    return true;
}

void Wallet::SaveMoney() {
    if (!s_isMoneyLoaded) {
        engine::Log::error("Coins not saved: the saved balance was never loaded");
        return;
    }
    auto& store = engine::SaveStore::global();
    engine::SaveStore::Action action(store);
    store.save(SaveKeys::Money, Money);
    // The balance now holds every coin of the run: its record says so in
    // the same write, or the next start would add them again.
    if (RunRecord::IsRecording()) {
        // The mark never drops here: a resumed run with 3 coins and 10 banked keeps 10.
        RunCoinsBanked = std::max(RunCoinsBanked, RunCoins);
        RunRecord::WriteCoins();
    }
}

void Wallet::LoadMoney() {
    Money = std::max(0, engine::SaveStore::global().load(SaveKeys::Money, SaveKeys::MoneyDefault));
    s_isMoneyLoaded = true;
}

void Wallet::ResetMoneyState() {
    Money = 0;
    RunCoins = 0;
    RunCoinsBanked = 0;
    s_isMoneyLoaded = false;
}

}  // namespace Quillbrook::Mirelight
