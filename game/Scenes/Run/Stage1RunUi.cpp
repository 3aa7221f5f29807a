#include <string>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Options/SavedOptions.h"
#include "Run/BossEffectScript.h"
#include "Run/GameUI.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Scenes/Run/RunUiParts.h"
#include "Scenes/Run/Stage1Parts.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Ref.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIAdaptive.h"

namespace Quillbrook::Mirelight {
namespace {
// The report reads each window itself; when the stage unloads its sections
// keep their last state (the hub that follows a run has none of these windows).
template <class T>
void provide(const char* name, T* window) {
    engine::Ref<T> ref(window);
    engine::Report::setProvider(name, [ref] { return ref ? ref->reportState() : nlohmann::json(); });
}

class RunUiReport : public engine::Component {
protected:
    void onDestroy() override {
        for (const char* name : {"levelUp", "roulette", "result", "bossEffect"}) engine::Report::removeProvider(name);
    }
};
}  // namespace

// Developer flag --lang en|jp: the language of the texts, as the options
// window would set it.
void registerRunUiFlags() {
    engine::CommandLine::addOption({"--lang", "en|jp", "text language (developer)",
                                    [](const std::string& v) {
                                        if (v != "en" && v != "jp") return false;
                                        // Holds over the saved language until the player picks one.
                                        SavedOptions::OverrideLaungage(v == "en" ? 1 : 0);
                                        GameSettings::laungage = v == "en" ? 1 : 0;
                                        return true;
                                    },
                                    "en or jp"});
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
    // Upright the time's plate takes the top's middle: the coins go a row lower.
    const std::pair<const char*, float> coins[] = {{"Coin", -130}, {"MoneyText", -58}};
    for (auto [name, x] : coins)
        if (engine::Transform* t = root->find(name)) {
            engine::UIAdaptive::Look lower;
            lower.position = engine::Vec2{x, -84};
            engine::UIAdaptive::of(*t->object()).in(engine::UISizeClass::Tall, lower);
        }

    buildBossArrow(root);
    buildStick(root, parts.canvas);
    // Under the windows: their dim covers it (a tap there belongs to the
    // window), while Z, Enter, Space and pad A still press it.
    engine::UIButton* enter = buildEnterButton(root);
    if (parts.player) parts.player->m_enterButton = enter;
    gm->m_roullete = buildRoulette(root);
    gm->uiLevelUp = buildLevelUpWindow(root);
    gm->m_bossEffect = buildBossCutIn(root);
    setDefaultBossTexts(*gm->m_bossEffect, GameSettings::StageId);
    gm->uiResult = buildResultPanel(root);

    provide("levelUp", gm->uiLevelUp);
    provide("roulette", gm->m_roullete);
    provide("result", gm->uiResult);
    provide("bossEffect", gm->m_bossEffect);
    parts.canvas->object()->addComponent<RunUiReport>();
}

}  // namespace Quillbrook::Mirelight
