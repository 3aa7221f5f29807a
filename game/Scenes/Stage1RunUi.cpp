#include <string>

#include "BossEffectScript.h"
#include "Core/GameManager.h"
#include "GameUI.h"
#include "LevelUp.h"
#include "Player.h"
#include "Result.h"
#include "RouletteScript.h"
#include "SavedOptions.h"
#include "Scenes/RunUiParts.h"
#include "Scenes/Stage1Parts.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Quillbrook::Mirelight {
namespace {
// The report reads the windows through the run manager, so a section never
// outlives the scene it describes.
template <class Fn>
void provide(const char* name, Fn fn) {
    engine::Report::setProvider(name, [fn] {
        GameManager* gm = GameManager::instance;
        return gm ? fn(*gm) : nlohmann::json();
    });
}
}  // namespace

// Developer flag --lang en|jp: the language of the texts, as the options
// window would set it.
void registerRunUiFlags() {
    engine::CommandLine::addOption({"--lang", "en|jp", "text language (developer)", [](const std::string& v) {
                                        if (v != "en" && v != "jp") return false;
                                        // Holds over the saved language until the player picks one.
                                        SavedOptions::OverrideLaungage(v == "en" ? 1 : 0);
                                        GameManager::laungage = v == "en" ? 1 : 0;
                                        return true;
                                    }});
}

void addRunUiParts(Stage1Parts& parts) {
    static bool registered = false;
    if (!registered) {
        registerRunUiPrefabs();
        registered = true;
    }
    if (!parts.canvas || !parts.gm) return;
    engine::Transform* root = &parts.canvas->transform();
    GameManager* gm = parts.gm;

    gm->m_gameUI = buildRunDisplay(root);
    buildStick(root, parts.canvas);
    // Under the windows: their dim covers it (a tap there belongs to the
    // window), while Z, Enter, Space and pad A still press it.
    engine::UIButton* enter = buildEnterButton(root);
    if (parts.player) parts.player->m_enterButton = enter;
    gm->m_roullete = buildRoulette(root);
    gm->uiLevelUp = buildLevelUpWindow(root);
    gm->m_bossEffect = buildBossCutIn(root);
    setDefaultBossTexts(*gm->m_bossEffect, GameManager::StageId);
    gm->uiResult = buildResultPanel(root);

    provide("levelUp", [](GameManager& g) { return g.uiLevelUp ? g.uiLevelUp->reportState() : nlohmann::json(); });
    provide("roulette", [](GameManager& g) { return g.m_roullete ? g.m_roullete->reportState() : nlohmann::json(); });
    provide("result", [](GameManager& g) { return g.uiResult ? g.uiResult->reportState() : nlohmann::json(); });
    provide("bossEffect", [](GameManager& g) { return g.m_bossEffect ? g.m_bossEffect->reportState() : nlohmann::json(); });
}

}  // namespace Quillbrook::Mirelight
