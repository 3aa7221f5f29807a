#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace Quillbrook::Mirelight {

// Watches the run for the two achievements that unlock characters, stores
// them in the settings store the first time they are reached and shows a
// notice for five seconds. Wherever it is placed it also shows, per
// achievement, its locked or its unlocked object (in the hub: a locked
// placeholder or the character's picker).
class AchiveManager : public engine::Behaviour {
public:
    enum class Achive { UnlockPotato = 0, UnlockBean = 1 };
    static constexpr int kCount = 2;
    static const char* Name(Achive a);

    std::vector<engine::SceneObject*> lockCharacter;
    std::vector<engine::SceneObject*> unlockCharacter;
    engine::SceneObject* uiNotice = nullptr;  // one child per achievement, in order
    std::vector<Achive> achives;
    engine::WaitRealSeconds wait{5};

    // Creates the keys of a fresh install.
    static void Init();
    void UnlockCharacter();
    void CheckAchive(Achive achive);
    engine::Routine NoticeRoutine();

    // The run report's `achievements` section: the stored values, and every
    // notice shown in this program run with the frames it came and went.
    void WriteReport() const;

protected:
    // Fills the list of achievements and creates the keys when missing.
    void awake() override;
    void start() override { UnlockCharacter(); }
    // After every frame update: the conditions, in order.
    void lateUpdate() override;

private:
    bool conditionHolds(Achive achive) const;
    // The boss's introduction is playing (or due): notices wait for it.
    static bool CutInPlaying();
};

}  // namespace Quillbrook::Mirelight
