#pragma once

namespace Quillbrook::Mirelight {

// The player's coins, kept across runs and program runs. The shop and the
// gallery pay from it, a run adds to it; the run manager names its
// operations as its own.
//
// The coins of the stage run being played are counted apart as well: the
// save keeps them beside the run (RunRecord) until the run ends, and the
// next start adds them once when the game was left mid-run. RunCoinsBanked
// says how many of them the saved balance holds already: a run resumed from
// a safe point earns some coins a second time, and those pay nothing until
// the run passes what was banked.
class Wallet {
public:
    static inline int Money = 0;
    static inline int RunCoins = 0;
    static inline int RunCoinsBanked = 0;

    // Adds v (negative takes away); the balance stays within 0..INT_MAX.
    static void Add(long long v);
    // Coins earned by the run being played: counted for the run and, past
    // what was banked already, added to the balance.
    static void AddRunCoins(long long v);
    // Takes the price if the balance holds it, and saves; a negative price
    // is refused (it would hand out coins).
    static bool PayMoney(int moneyValue);
    // Gives back coins paid before (a shop reset): all of them, or, when the
    // balance could not hold them all (or the amount is negative), none and
    // false. Saving is the caller's.
    static bool Refund(long long amount);
    // Saving is refused until the balance was loaded once in this program
    // run: a save before that would overwrite the player's coins. During a
    // run it banks the run's coins, with the run's record in the same write.
    static void SaveMoney();
    static void LoadMoney();
    static bool IsMoneyLoaded() { return s_isMoneyLoaded; }
    // Back to a fresh program's state: no coins, nothing loaded yet.
    static void ResetMoneyState();

private:
    static inline bool s_isMoneyLoaded = false;
};

}  // namespace Quillbrook::Mirelight
