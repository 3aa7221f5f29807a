#include "Core/GameManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Core/AudioManager.h"
#include "Core/PoolManager.h"
#include "Core/RunRecord.h"
#include "Core/RunReport.h"
#include "Core/RunResume.h"
#include "Core/SaveKeys.h"
#include "Core/SceneFlow.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Options/OptionWindowScript.h"
#include "Run/BossEffectScript.h"
#include "Run/GameUI.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Spawner/SpawnerBase.h"
#include "Util2d.h"
#include "Weapons/Weapon.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

GameManager* GameManager::instance = nullptr;

void GameManager::awake() {
    instance = this;
    if (!charaDataList) charaDataList = &CharaDataList::main();
    if (!itemDataList) itemDataList = &ItemDataList::main();

    levelUpItems.clear();
    levelUpItems.reserve(itemDataList->List.size());
    for (const ItemData& d : itemDataList->List) levelUpItems.emplace_back(&d);

    // Upgrades bought in the shop reach the run only if the run reads them.
    levelBonus.Load(*itemDataList);

    engine::SceneObject* canvas = engine::SceneManager::findObject("Canvas");
    // Every play scene carries the developer overlay unless it brings its own.
    if (const engine::Prefab* dev = engine::Prefab::named("PerformanceOverlay"); !overlayTemplate && dev->hasBuilder())
        overlayTemplate = dev;
    if (overlayTemplate && canvas) overlayTemplate->instantiate(&canvas->transform());
    if (!m_optionScript && m_optionTemplate && canvas) {
        engine::SceneObject* w = m_optionTemplate->instantiate(&canvas->transform());
        m_optionScript = w->getComponent<OptionWindowScript>();
    }
    if (m_hambergerButton) {
        m_hambergerButton->addClickListener([this] {
            // Without an options window there would be nothing on screen to
            // resume from (a touch player has no Escape key): do nothing. Nor
            // while the level-up window or a run wait holds the run: closing
            // the options would set it going under them.
            if (m_optionScript) m_optionScript->OpenForRun();
        });
    }
    if (!m_stageGrounds.empty()) {
        engine::Log::info("StageId " + std::to_string(StageId) + " / grounds " + std::to_string(m_stageGrounds.size()));
        if (StageId >= 0 && StageId < static_cast<int>(m_stageGrounds.size()) && m_stageGrounds[StageId]) {
            engine::Log::info("ground " + m_stageGrounds[StageId]->name());
            m_stageGrounds[StageId]->instantiate();
        } else {
            // A stage without a ground still plays: on an empty field, not a crash.
            engine::Log::error("No ground for stage " + std::to_string(StageId));
        }
    }
    engine::Report::setProvider("run", [this] { return RunReport(*this); });
}

void GameManager::onDestroy() {
    engine::Report::removeProvider("run");
    // Leaving a play scene, quitting included, keeps the coins of the run.
    SaveMoney();
    // If another manager has already taken over in its awake, clearing without this check would
    // wipe its pointer.
    if (instance == this) instance = nullptr;
}

void GameManager::start() {
    // A run continued from a safe point is put back in the first frame,
    // once every object of the scene has started (the spawner among them).
    if (!isTitleMode && !isHome && RunResume::Pending()) {
        m_resumePending = true;
        return;
    }
    GameStart(playerId);
}

// ChangePlayer must come before Select, since GetPlayerData reads the playerId it sets. It also
// ends in InitStatus, which replaces the health set on the first line.
void GameManager::GameStart(int id) {
    health = static_cast<float>(status.health);
    ChangePlayer(id);
    if (uiLevelUp) uiLevelUp->Select(GetPlayerData().defaultWeaponId);
    Resume();
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Select);
}

void GameManager::ChangePlayer(int id) {
    playerId = id;
    if (player) {
        player->object()->setActive(true);
        player->Init();
    }
    InitStatus();
}

// An id outside the list yields the first character; an empty list yields a static default, so the
// reference stays valid.
const CharaData& GameManager::GetPlayerData() const {
    const auto& list = charaDataList ? charaDataList->List : CharaDataList::main().List;
    static const CharaData fallback{};
    if (list.empty()) return fallback;
    return list[playerId >= 0 && playerId < static_cast<int>(list.size()) ? playerId : 0];
}

void GameManager::Stop() {
    isLive = false;
    engine::Time::setTimeScale(0);
}

void GameManager::Resume() {
    isLive = true;
    engine::Time::setTimeScale(baseTimeScale);
}

void GameManager::ChangeSpeed(float v) {
    TimeScale = v;
    engine::Time::setTimeScale(v);
}

void GameManager::update() {
    if (m_resumePending) {
        m_resumePending = false;
        RunResume::Apply(*this);
    }
    Util2d::CameraOrthoUpdate(m_camera);
    if (m_moneyText) m_moneyText->setText(std::to_string(isTitleMode ? 0 : Money));
    if (!isLive) return;
    if (!isWait) {
        if (getAllNotingTime >= 1) --getAllNotingTime;
        if (getAllTime >= 1) --getAllTime;
    }
    if (isBossDestroy && !isEndGame) {
        bossDeadElapsedTime += engine::Time::deltaTime();
        if (bossDeadElapsedTime >= 3.8f) {
            isEndGame = true;
            startRoutine(GameVictroyRoutine());
        }
    }
    if (isWait) return;
    for (auto& entry : levelUpItems)
        if (entry.weapon) entry.weapon->Update();
    if (!isTitleMode) {
        // The menu key opens and closes the options; the run then goes on at
        // its own speed. Without a window it does nothing: a pause with
        // nothing on screen looks like a hang.
        if (m_optionScript ? m_optionScript->ToggleByMenuKey()
                           : engine::Input::getKeyDown(engine::Key::Escape) ||
                                 engine::Input::getPadButtonDown(engine::PadButton::Start))
            return;
        gameTime += engine::Time::deltaTime();
    }
    levelUpTest();
    if (!isTitleMode && !isHome && !isBossMode && gameTime >= maxGameTime) {
        startRoutine(BossEffectCor());
        if (m_spwaner) m_spwaner->SpawnBoss();
        isBossMode = true;
    }
}

// Gives at most one level per call and carries the rest over: 10 experience at level 0 costs 3 and
// leaves 7, and the next call costs 4 and leaves 3 at level 2. Title mode clicks a random offer
// itself instead of showing the window.
void GameManager::levelUpTest() {
    int need = NextExpForLevel(level);
    if (exp < static_cast<float>(need)) return;
    ++level;
    exp -= static_cast<float>(need);
    if (isTitleMode) {
        auto offers = CreateRandomItemTable(4, false);
        if (!offers.empty()) offers[engine::Random::range(0, static_cast<int>(offers.size()))]->OnClick();
    } else if (uiLevelUp) {
        uiLevelUp->Show();
    }
}

// Holds the run in isWait and checks the effect once per frame. Without an effect object the first
// check releases the run at once.
engine::Routine GameManager::BossEffectCor() {
    isWait = true;
    if (m_bossEffect) m_bossEffect->Begin();
    for (;;) {
        if (!m_bossEffect || m_bossEffect->m_isEnd) {
            isWait = false;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void GameManager::BossEffect() { startRoutine(BossEffectCor()); }

// The order matters: _GameEnd clears isWait, so it is set again afterwards to hold weapons and
// clock while update counts 3.8 seconds to victory. _GameEnd also resets the time scale to 1, so a
// pause or changed speed does not distort that count.
void GameManager::OnDestroyBoss(Enemy* enemy) {
    bossDeadElapsedTime = 0;
    isBossDestroy = true;
    _GameEnd();
    if (enemy) bossDeadPos = enemy->object()->transform().position();
    isWait = true;
}

void GameManager::DestroyMiddleBossFlag() {
    m_isAliveMiddleBoss = false;
    if (m_spwaner) m_spwaner->OnDestroyMiddleBoss();
}

engine::Routine GameManager::GameVictroyRoutine() {
    isLive = false;
    if (enemyCleaner) enemyCleaner->setActive(true);
    co_await engine::WaitSeconds{0.5f};
    if (uiResult) {
        uiResult->object()->setActive(true);
        uiResult->Win();
    }
    isLive = false;
    engine::Time::setTimeScale(0);
    isVictory = true;
    _SaveRunEnd();
    if (AudioManager::instance) {
        AudioManager::instance->StopBgm();
        AudioManager::instance->PlaySfx(AudioManager::Sfx::Win);
    }
}

void GameManager::GameVictroy() { startRoutine(GameVictroyRoutine()); }

void GameManager::GameOver() {
    _GameEnd();
    startRoutine(GameOverRoutine());
    // The run is lost from this moment: a game killed before its result
    // panel shows must not offer it again from a safe point before the death.
    _SaveRunEnd();
}

engine::Routine GameManager::GameOverRoutine() {
    isLive = false;
    co_await engine::WaitSeconds{0.5f};
    if (uiResult) {
        uiResult->object()->setActive(true);
        uiResult->Lose();
    }
    isLive = false;
    engine::Time::setTimeScale(0);
    _SaveRunEnd();
    if (AudioManager::instance) {
        AudioManager::instance->StopBgm();
        AudioManager::instance->PlaySfx(AudioManager::Sfx::Lose);
    }
}

void GameManager::_SaveRunEnd() {
    if (isTitleMode || isHome) return;
    // One write: the cleared stage, the coins banked and the run's record gone.
    // Killed on the result panel, the run keeps what it won.
    engine::SaveStore::Action action(engine::SaveStore::global());
    if (isVictory) engine::SaveStore::global().save(SaveKeys::Cleared(StageId), true);
    SaveMoney();
    RunRecord::EndRun();
}

// Event numbers start at one while ids start at zero: StageId 0 with playerId 2 gives
// DefeatEvent(1, 3).
std::string GameManager::OutcomeEventName() const {
    return isVictory ? SaveKeys::VictoryEvent(StageId + 1) : SaveKeys::DefeatEvent(StageId + 1, playerId + 1);
}

void GameManager::GameRetry() {
    auto& store = engine::SaveStore::global();
    std::string eventName = OutcomeEventName();
    bool seen = store.exists(eventName);
    // Saved when the result panel came up already; again here (nothing is
    // written when nothing changed) for a result reached another way.
    engine::SaveStore::Action action(store);
    if (isVictory) store.save(SaveKeys::Cleared(StageId), true);
    // Coins earned in the run would otherwise wait for the next shop purchase
    // to reach the save file, and quitting now would lose them.
    SaveMoney();
    const bool skip = seen && IsAlreadyStillDontShow();
    // The credits follow the last stage's first victory once, from its
    // event's continue screen. That event may be in the save already (bought
    // in the gallery, or the game quit during its stills): skipping it must
    // not skip the credits too.
    if (skip && isVictory && eventName == SaveKeys::VictoryEvent(4) && !store.exists(SaveKeys::Ending1)) {
        store.save(SaveKeys::Ending1, true);
        SceneFlow::Load("ending2");
        return;
    }
    SceneFlow::Load(skip ? "Home" : eventName);
}

void GameManager::GameQuit() {
    SaveMoney();
    engine::Application::quit();
}

void GameManager::_GameEnd() {
    if (m_hambergerButton) m_hambergerButton->object()->setActive(false);
    if (m_optionScript) m_optionScript->Close();
    engine::Time::setTimeScale(1);
    isWait = false;
}

const ItemData& GameManager::GetItemData(int index) const { return *levelUpItems.at(index).itemData; }

// Status is rebuilt before UpdateLevel, so a weapon that reads it there sees the new item counted.
void GameManager::OnGetItem() {
    if (m_gameUI) m_gameUI->UpdateImage();
    _UpdateStatus();
    for (auto& entry : levelUpItems)
        if (entry.weapon) entry.weapon->UpdateLevel();
}

// Each pick is erased from the candidates, so no entry is offered twice. The result may be short
// or empty: three candidates with maxValue 8 give three offers.
std::vector<LevelUpItemData*> GameManager::CreateRandomItemTable(int maxValue, bool isChestBox) {
    std::vector<LevelUpItemData*> candidates;
    for (auto& e : levelUpItems) {
        const ItemData& d = *e.itemData;
        if (!d.isEnable || (d.isChestBoxOnly && !isChestBox) || e.IsMaxLevel() || d.appearLevel > 0) continue;
        candidates.push_back(&e);
    }
    std::vector<LevelUpItemData*> out;
    int slots = std::min(static_cast<int>(candidates.size()), maxValue);
    for (int i = 0; i < slots; ++i) {
        int pick = engine::Random::range(0, static_cast<int>(candidates.size()));
        out.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
    return out;
}

// False means another wait already holds the run and nothing was started. Title mode answers true
// without a roulette, so the request counts as handled.
bool GameManager::GoChestBoxMode(int num) {
    if (isTitleMode) return true;
    if (isWait) return false;
    isWait = true;
    std::vector<LevelUpItemData*> offers = CreateRandomItemTable(8, true);
    if (m_roullete) {
        m_roullete->SetCursorNum(num);
        m_roullete->StartMove(offers);
    }
    startRoutine(ChestBoxModeCor());
    return true;
}

engine::Routine GameManager::ChestBoxModeCor() {
    while (m_roullete && !m_roullete->m_isEnd) co_await engine::NextFrame{};
    isWait = false;
}

void GameManager::InitStatus() {
    _UpdateStatus();
    health = static_cast<float>(status.health);
}

// Starts from Reset each time before the entries apply CalcData, so earlier results do not pile
// up. Current health is left alone; InitStatus refills it.
void GameManager::_UpdateStatus() {
    status.Reset(*this);
    for (const auto& e : levelUpItems) e.CalcData(status);
}

// Integer halving raises the factor every second level: level 5 needs 2 * 8 = 16, level 10 needs 5
// * 13 = 65. The max keeps levels 0 and 1 from being free.
int GameManager::NextExpForLevel(int lv) { return std::max(1, lv / 2) * (lv + 3); }
float GameManager::GetNextExp() const { return static_cast<float>(NextExpForLevel(level)); }

// expBonus is a percentage: 5 points at a bonus of 20 add 6. The pickup sound is only counted
// here.
void GameManager::GetExp(int addExp) {
    if (!isLive) return;
    if (AudioManager::instance) AudioManager::instance->m_expCount += 1;
    exp += (1.0f + status.expBonus * 0.01f) * static_cast<float>(addExp);
}

void GameManager::AddMoney(float v) {
    if (isTitleMode) return;
    m_addMoney += (static_cast<float>(status.moneyBonus) + 1.0f) * v;
    if (m_addMoney > 1.0f) {
        m_addMoney -= 1.0f;
        AddMoney(1);
    }
}

void GameManager::AddMoney(int v) {
    if (isTitleMode) return;
    // A run's coins are counted for the run until it ends (the shop's refund,
    // in the camp, is no run's).
    if (RunRecord::IsRecording()) Wallet::AddRunCoins(v);
    else Wallet::Add(v);
}

engine::Vec3 GameManager::GroundCenter() const {
    engine::Vec3 at = player ? player->object()->transform().position() : engine::Vec3{};
    // Only x and y of the offset are added; its z would shift the point in depth.
    if (isTitleMode && m_camera)
        if (auto* follow = m_camera->object()->getComponent<engine::FollowCamera>())
            at += engine::Vec3{follow->offset().x, follow->offset().y, 0};
    return at;
}

}  // namespace Quillbrook::Mirelight
