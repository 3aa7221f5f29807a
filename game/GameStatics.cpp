#include "GameStatics.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/RunResume.h"
#include "Core/RunSaver.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Events/EventStillScript.h"
#include "Field/CrowdKeeper.h"
#include "Field/Enemy.h"
#include "Flow/SaveNoticeScript.h"
#include "Flow/SceneMoverScript.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/HubStand.h"
#include "Input/InputEx.h"
#include "Items/StartItemGiver.h"
#include "Options/PauseMenuScript.h"
#include "Options/SavedOptions.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Scenes/Run/Stage1Scene.h"
#include "Tools/PerformanceOverlay.h"
#include "Weapons/AreaBullet.h"
#include "engine/core/StartReset.h"
#include "engine/platform/Platform.h"

namespace Quillbrook::Mirelight {
namespace {
// Each static as the program starts with it. Objects that register
// themselves (instance pointers) are gone by now: the previous run unloaded
// every scene.
void resetGameStatics() {
    GameManager::instance = nullptr;
    GameSettings::Reset();
    Wallet::ResetMoneyState();  // no coins, and none saved until start-up loads them
    RunRecord::Reset();
    RunResume::Reset();
    RunSaver::instance = nullptr;
    AudioManager::instance = nullptr;
    SaveNoticeScript::instance = nullptr;
    CharaSelectScript::s_instance = nullptr;
    HubStand::Clear();
    InputEx::ResetForTests();
    Enemy::ResetInitCounts();
    AreaBullet::DelayDamageTime = 0.3f;
    Result::ForgetRuns();
    SavedOptions::s_damageNumbers = SaveKeys::DamageNumbersDefault;
    SavedOptions::s_reduceFlashes = SaveKeys::ReduceFlashesDefault;
    SavedOptions::s_pauseOnFocusLoss = SaveKeys::PauseOnFocusLossDefault;
    PauseMenuScript::s_canQuit = engine::platform::canQuit();
    // What the developer flags set; the flags of the new run apply after this.
    SavedOptions::ClearOverrides();
    Player::s_forceInvincible = false;
    PerformanceOverlay::s_visible = false;
    StartItemGiver::s_giveItems.clear();
    CrowdKeeper::s_crowd = 0;
    g_maxGameTimeOverride = 0;
    SceneMoverScript::NextScene.clear();
    EventStillScript::s_reservedLeft = 0;
    EventStillScript::s_reservedBottom = 0;
}
}  // namespace

void registerGameStatics() { engine::StartReset::add("game statics", resetGameStatics); }

}  // namespace Quillbrook::Mirelight
