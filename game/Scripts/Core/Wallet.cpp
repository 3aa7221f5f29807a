#include "Core/Wallet.h"

#include <algorithm>
#include <climits>

#include "Core/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

void Wallet::Add(long long v) {
    Money = static_cast<int>(std::clamp<long long>(static_cast<long long>(Money) + v, 0, INT_MAX));
}

bool Wallet::PayMoney(int moneyValue) {
    if (moneyValue < 0 || Money < moneyValue) return false;
    Money -= moneyValue;
    SaveMoney();
    return true;
}

bool Wallet::Refund(long long amount) {
    if (amount < 0 || amount > static_cast<long long>(INT_MAX) - Money) return false;
    Money += static_cast<int>(amount);
    return true;
}

void Wallet::SaveMoney() {
    if (!s_isMoneyLoaded) {
        engine::Log::error("Coins not saved: the saved balance was never loaded");
        return;
    }
    engine::SaveStore::global().save(SaveKeys::Money, Money);
}

void Wallet::LoadMoney() {
    Money = std::max(0, engine::SaveStore::global().load(SaveKeys::Money, SaveKeys::MoneyDefault));
    s_isMoneyLoaded = true;
}

void Wallet::ResetMoneyState() {
    Money = 0;
    s_isMoneyLoaded = false;
}

}  // namespace Quillbrook::Mirelight
