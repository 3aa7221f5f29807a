#include "Core/AchiveManager.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/SaveKeys.h"
#include "Run/BossEffectScript.h"
#include "engine/core/Report.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"

namespace Quillbrook::Mirelight {

// The same text serves as settings key and as report key.
const char* AchiveManager::Name(Achive a) {
    switch (a) {
    case Achive::UnlockPotato: return SaveKeys::UnlockPotato;
    case Achive::UnlockBean: return SaveKeys::UnlockBean;
    }
    return "";
}

void AchiveManager::Init() {
    auto& store = engine::SettingsStore::global();
    engine::SettingsStore::Action action(store);  // the marker and the keys together
    store.setInt(SaveKeys::MyData, 1);
    for (int i = 0; i < kCount; ++i) store.setInt(Name(static_cast<Achive>(i)), 0);
}

void AchiveManager::awake() {
    achives.clear();
    for (int i = 0; i < kCount; ++i) achives.push_back(static_cast<Achive>(i));
    wait = engine::WaitRealSeconds{5};
    if (!engine::SettingsStore::global().hasKey(SaveKeys::MyData)) Init();
    WriteReport();
}

// The lists are matched by index and the shortest ends the loop. It needs achives, which awake
// fills before start calls this.
void AchiveManager::UnlockCharacter() {
    auto& store = engine::SettingsStore::global();
    for (size_t i = 0; i < lockCharacter.size() && i < achives.size(); ++i) {
        const bool earned = store.getInt(Name(achives[i])) == 1;
        if (lockCharacter[i]) lockCharacter[i]->setActive(!earned);
        if (i < unlockCharacter.size() && unlockCharacter[i]) unlockCharacter[i]->setActive(earned);
    }
}

void AchiveManager::lateUpdate() {
    for (Achive a : achives) CheckAchive(a);
}

bool AchiveManager::conditionHolds(Achive achive) const {
    const GameManager* gm = GameManager::instance;
    // Only the player's own runs count: not the one playing itself behind
    // the title, and not the hub, whose clock runs while the player walks.
    if (!gm || GameSettings::isTitleMode || gm->isHome || !gm->isLive) return false;
    switch (achive) {
    case Achive::UnlockPotato: return gm->kill >= 20;
    // The clock moves in frame steps and rarely lands on the stage time
    // exactly: reaching or passing it counts.
    case Achive::UnlockBean: return gm->gameTime >= gm->maxGameTime;
    }
    return false;
}

void AchiveManager::CheckAchive(Achive achive) {
    if (!conditionHolds(achive)) return;
    auto& store = engine::SettingsStore::global();
    // Any nonzero value means already earned. The flag is written before the notice starts, so the
    // next frame stops here instead of starting another routine.
    if (store.getInt(Name(achive)) != 0) return;
    store.setInt(Name(achive), 1);
    // hiddenFrame stays null while the notice is up; NoticeRoutine fills it in.
    nlohmann::json& notices = engine::Report::section("achievements")["notices"];
    notices.push_back({{"name", Name(achive)},
                       {"scene", object()->scene() ? object()->scene()->name() : ""},
                       {"frame", engine::Time::frameCount()},
                       {"hiddenFrame", nullptr}});
    WriteReport();
    if (uiNotice) {
        engine::Transform& t = uiNotice->transform();
        // Only the child whose position equals the achievement's value is shown, so the children
        // must keep the enum's order.
        for (int i = 0; i < t.childCount(); ++i) t.child(i)->object()->setActive(i == static_cast<int>(achive));
    }
    startRoutine(NoticeRoutine());
}

bool AchiveManager::CutInPlaying() {
    const GameManager* gm = GameManager::instance;
    if (!gm || !gm->m_bossEffect) return false;
    // From the moment the boss is due until its introduction has ended.
    return gm->m_bossEffect->m_isBegin || (gm->isBossMode && !gm->m_bossEffect->m_isEnd);
}

engine::Routine AchiveManager::NoticeRoutine() {
    // Reaching the stage time both grants a character and brings the boss:
    // the notice waits for the boss's introduction, so it covers neither its
    // picture nor its name.
    while (CutInPlaying()) co_await engine::NextFrame{};
    for (auto& n : engine::Report::section("achievements")["notices"])
        if (!n.contains("shownFrame")) n["shownFrame"] = engine::Time::frameCount();
    if (uiNotice) uiNotice->setActive(true);
    if (AudioManager::instance) AudioManager::instance->_PlaySfx(AudioManager::Sfx::LevelUp);
    co_await wait;
    if (uiNotice) uiNotice->setActive(false);
    // Each notice's own routine hides the whole notice: note when for every
    // notice still shown.
    for (auto& n : engine::Report::section("achievements")["notices"])
        if (n["hiddenFrame"].is_null()) n["hiddenFrame"] = engine::Time::frameCount();
}

void AchiveManager::WriteReport() const {
    auto& store = engine::SettingsStore::global();
    nlohmann::json& j = engine::Report::section("achievements");
    j[SaveKeys::MyData] = store.getInt(SaveKeys::MyData);
    for (Achive a : achives) j[Name(a)] = store.getInt(Name(a));
    // Created only when absent, so notices from earlier scenes survive a new awake or a later
    // unlock.
    if (!j.contains("notices")) j["notices"] = nlohmann::json::array();
}

}  // namespace Quillbrook::Mirelight
