#include "Game.h"

#include "Core/RunRecord.h"
#include "Core/Wallet.h"
#include "Flow/Initialize.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "GameStatics.h"
#include "Options/SavedOptions.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/Engine.h"

namespace Quillbrook::Mirelight {

void registerGame() {
    registerGameStatics();
    registerScenes();
    registerGameFlags();
    engine::Engine::setStartupHook([](std::string* error) {
        if (!loadGameAssets(error)) return false;
        // Until the title screen applies them, start-up does: a restart keeps every option.
        SavedOptions::ApplyAtStartup();
        // The coins are in memory before any scene could save them, with
        // those of a run the game was left in the middle of.
        Wallet::LoadMoney();
        RunRecord::FoldAtStart();
        Startup::RuntimeInitialize();
        return true;
    });
    engine::Engine::setBootScene("Boot");
}

}  // namespace Quillbrook::Mirelight
