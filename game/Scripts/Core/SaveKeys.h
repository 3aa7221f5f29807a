#pragma once
#include <string>

namespace Quillbrook::Mirelight {

// Every key the game keeps in the save store and the settings store. Saved
// files depend on these exact names; readers and writers use only these.
namespace SaveKeys {
// Save store.
inline constexpr const char* Money = "money";                        // int, default 0
inline constexpr const char* Ending1 = "ed1";                        // bool, existence only
inline constexpr const char* Still = "still";                        // bool, default true
inline constexpr const char* Master = "master";                      // float, default -5
inline constexpr const char* Bgm = "bgm";                            // float, default -5
inline constexpr const char* Se = "se";                              // float, default -5
inline constexpr const char* Fps = "fps";                            // int, default 60
inline constexpr const char* Laungage = "laungage";                  // string, default: the system's language
inline constexpr const char* DamageNumbers = "damageNumbers";        // bool, default true
inline constexpr const char* ReduceFlashes = "reduceFlashes";        // bool, default false
inline constexpr const char* PauseOnFocusLoss = "pauseOnFocusLoss";  // bool, default true
inline constexpr int MoneyDefault = 0;
inline constexpr bool StillDefault = true;
inline constexpr float VolumeDefault = -5.0f;
inline constexpr int FpsDefault = 60;
inline constexpr const char* LaungageDefault = "jp";
inline constexpr const char* LaungageEnglish = "en";
inline constexpr bool DamageNumbersDefault = true;
inline constexpr bool ReduceFlashesDefault = false;
inline constexpr bool PauseOnFocusLossDefault = true;

// "b_" + item number: int, upgrade levels bought in the shop.
inline std::string Bought(int itemId) { return "b_" + std::to_string(itemId); }
// "c_" + stage number from 0: bool, existence only: the stage was cleared.
inline std::string Cleared(int stageId) { return "c_" + std::to_string(stageId); }
// Event ids: s + "_0_n" after a victory on stage s, s + "_" + c + "_n" after a
// defeat with character c (both counted from 1); bool, existence only.
inline std::string VictoryEvent(int stageNumber) { return std::to_string(stageNumber) + "_0_n"; }
inline std::string DefeatEvent(int stageNumber, int charaNumber) {
    return std::to_string(stageNumber) + "_" + std::to_string(charaNumber) + "_n";
}

// Settings store (ints).
inline constexpr const char* MyData = "MyData";
inline constexpr const char* UnlockPotato = "UnlockPotato";
inline constexpr const char* UnlockBean = "UnlockBean";
}  // namespace SaveKeys

}  // namespace Quillbrook::Mirelight
