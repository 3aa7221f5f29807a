#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/GameSettings.h"
#include "Core/Wallet.h"
#include "Items/LevelUpItemData.h"
#include "Run/LevelBonus.h"
#include "Run/PlayerStatus.h"
#include "Run/WeaponTally.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class UIText;
class UIButton;
}  // namespace engine

namespace Quillbrook::Mirelight {

class CharaData;
class CharaDataList;
class Enemy;
class GameUI;
class ItemData;
class ItemDataList;
class LevelUp;
class OptionWindowScript;
class BossEffectScript;
class Player;
class PoolManager;
class Result;
class RouletteScript;
class SpawnerBase;

// The spine of every play scene: owns the run (clock, health, level,
// experience, kills, the run item table, boss and pause flags), starts it on
// the first frame, steps it every frame and ends it in victory or defeat. Its
// statics hold the game-wide choices across scene changes.
class GameManager : public engine::Behaviour {
public:
    // Game-wide, for the whole program run.
    // Game-wide, for the whole program run: the settings and the coins live
    // in their own small classes, named here as well.
    static GameManager* instance;
    static inline int& playerId = GameSettings::playerId;
    static inline int& StageId = GameSettings::StageId;
    static inline float& baseTimeScale = GameSettings::baseTimeScale;
    static inline float& TimeScale = GameSettings::TimeScale;
    static inline int& laungage = GameSettings::laungage;  // 0 Japanese, 1 English
    static inline bool& isTitleMode = GameSettings::isTitleMode;
    static inline int& Money = Wallet::Money;
    static bool IsAlreadyStillDontShow() { return GameSettings::isAlreadyStillDontShow; }
    static void IsAlreadyStillDontShow(bool value) { GameSettings::isAlreadyStillDontShow = value; }

    // Run state.
    bool isLive = false;
    float gameTime = 0;
    float maxGameTime = 20;
    float health = 0;
    int level = 0;
    int kill = 0;
    float exp = 0;
    PlayerStatus status;
    LevelBonus levelBonus;
    std::vector<LevelUpItemData> levelUpItems;
    float m_addMoney = 0;
    bool isWait = false;
    bool isBossMode = false;
    Enemy* m_boss = nullptr;
    SpawnerBase* m_spwaner = nullptr;
    bool m_isAliveMiddleBoss = false;
    bool isBossDestroy = false;
    engine::Vec3 bossDeadPos{};
    float bossDeadElapsedTime = 0;
    bool isEndGame = false;
    bool isVictory = false;
    int getAllNotingTime = 0;
    int getAllTime = 0;
    int enemyCount = 0;
    // The run went on from a safe point of an earlier program run.
    bool isResumedRun = false;

    // Damage and kills of each weapon in this run (the result panel shows them).
    WeaponTally weaponTally;

    // Scene references (authoring data of the scene; absent ones are skipped).
    GameUI* m_gameUI = nullptr;
    engine::UIText* m_moneyText = nullptr;
    RouletteScript* m_roullete = nullptr;
    engine::UIButton* m_hambergerButton = nullptr;
    bool isHome = false;
    const engine::Prefab* overlayTemplate = nullptr;
    engine::Camera* m_camera = nullptr;
    // Where the ground must lie around: the player, or on the title, where
    // the camera looks (it keeps the character off to one side of the menu).
    engine::Vec3 GroundCenter() const;
    BossEffectScript* m_bossEffect = nullptr;
    const CharaDataList* charaDataList = nullptr;
    const ItemDataList* itemDataList = nullptr;
    PoolManager* pool = nullptr;
    Player* player = nullptr;
    LevelUp* uiLevelUp = nullptr;
    Result* uiResult = nullptr;
    engine::SceneObject* enemyCleaner = nullptr;
    std::vector<const engine::Prefab*> m_stageGrounds;
    OptionWindowScript* m_optionScript = nullptr;
    const engine::Prefab* m_optionTemplate = nullptr;  // when the window is a template, not a scene object

    // Life cycle and flow.
    void GameStart(int id);
    void ChangePlayer(int id);
    const CharaData& GetPlayerData() const;
    void Stop();
    void Resume();
    static void ChangeSpeed(float v);
    void GameOver();
    void GameVictroy();
    void GameRetry();
    void GameQuit();
    void _GameEnd();

    // Boss and middle boss.
    void SetBoss(Enemy* enemy) { m_boss = enemy; }
    Enemy* GetBoss() const { return m_boss; }
    void BossEffect();
    void OnDestroyBoss(Enemy* enemy);
    bool IsAliveMiddleBoss() const { return m_isAliveMiddleBoss; }
    void AddMiddleBossFlag() { m_isAliveMiddleBoss = true; }
    void DestroyMiddleBossFlag();
    void SetSpawner(SpawnerBase* spawner) { m_spwaner = spawner; }

    // Gems.
    void AllNothing() { getAllNotingTime = 2; }
    void GetAllItem() { getAllTime = 2; }

    // Items.
    const ItemData& GetItemData(int index) const;
    void OnGetItem();
    std::vector<LevelUpItemData*> CreateRandomItemTable(int maxValue, bool isChestBox);
    bool GoChestBoxMode(int num);

    // Status, experience and money.
    void InitStatus();
    void _UpdateStatus();
    float GetNextExp() const;
    static int NextExpForLevel(int level);
    void GetExp(int addExp);
    void AddMoney(float v);
    void AddMoney(int v);
    static bool PayMoney(int moneyValue) { return Wallet::PayMoney(moneyValue); }
    static void SaveMoney() { Wallet::SaveMoney(); }
    static void LoadMoney() { Wallet::LoadMoney(); }
    int GetMoney() const { return Money; }

    // The event scene a finished run leads to (without the seen-and-skip rule).
    std::string OutcomeEventName() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine BossEffectCor();
    engine::Routine GameVictroyRoutine();
    engine::Routine GameOverRoutine();
    engine::Routine ChestBoxModeCor();
    void levelUpTest();
    // The result panel is up: the run's end with its coins and cleared stage
    // reaches the save now, in one write, whatever comes after.
    void _SaveRunEnd();

    bool m_resumePending = false;
};

}  // namespace Quillbrook::Mirelight
