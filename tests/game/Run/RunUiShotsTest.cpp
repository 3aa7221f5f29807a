// Pictures of the run screens in both languages and two window sizes, for a
// person to look at. Runs only when MIRELIGHT_RUNUI_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Core/GameManager.h"
#include "Field/Enemy.h"
#include "Input/InputEx.h"
#include "Items/Item.h"
#include "Items/LevelUp.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
void shot(GameRun& run, const std::string& path) {
    auto& r = engine::Renderer::instance();
    r.captureNextFrame();
    run.frames(1);
    std::string error;
    EXPECT_TRUE(engine::Renderer::savePng(r.capturedFrame(), path, &error)) << error;
}
}  // namespace

TEST(GameRunUi, Screenshots) {
    const char* dir = std::getenv("MIRELIGHT_RUNUI_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set MIRELIGHT_RUNUI_SHOTS to a folder to take the pictures";
    const struct { int w, h; } sizes[] = {{1280, 720}, {2400, 1080}};
    for (int lang = 0; lang < 2; ++lang)
        for (auto s : sizes) {
            engine::LaunchOptions o;
            o.screenshot = std::string(dir) + "/unused.png";
            o.screenshotFrame = 1 << 30;
            o.window = {s.w, s.h};
            GameRun run("Stage1", o);
            // The scene again, built in the language under test and with a
            // character that survives the pictures.
            GameManager::laungage = lang;
            Player::s_forceInvincible = true;
            engine::SceneManager::loadScene("Stage1");
            run.frames(2);
            const std::string p = std::string(dir) + "/" + (lang ? "en" : "jp") + "_" + std::to_string(s.w) + "_";
            GameManager& gm = run.gm();
            for (int id : {0, 2, 5, 6, 3, 7, 8, 22, 15, 9, 12}) gm.levelUpItems[id].OnClick();
            run.frames(150);
            shot(run, p + "run.png");

            // The enter button where a spot offers an action (as in the hub):
            // not drawn for a desktop player, drawn once a touch was seen.
            InputEx::ResetForTests();
            gm.player->ShowButtonUI("");
            run.frames(2);
            shot(run, p + "enter_desktop.png");
            InputEx::s_isTouchSeen = true;
            run.frames(2);
            shot(run, p + "enter_touch.png");
            gm.player->HideButtonUI();
            gm.player->m_enterButton->setInteractable(true);  // Z presses it again
            run.frames(2);

            gm.exp = 2;  // level 0 needs 3: the first gem opens the window
            gm.GetExp(1);
            run.frames(40);
            shot(run, p + "levelup.png");
            // The glove's offer, on the first panel.
            if (gm.uiLevelUp && !gm.uiLevelUp->items.empty()) {
                gm.uiLevelUp->items[0]->itemData = &gm.levelUpItems[5];
                gm.uiLevelUp->items[0]->UpdateImage();
                run.frames(20);
                shot(run, p + "levelup_glove.png");
            }
            InputEx::SetEnter();
            run.frames(45);

            gm.GoChestBoxMode(3);
            run.frames(20);
            shot(run, p + "roulette_spin.png");
            InputEx::SetEnter();
            run.frames(40);
            shot(run, p + "roulette_rewards.png");
            InputEx::SetEnter();
            run.frames(5);

            gm.gameTime = gm.maxGameTime;
            run.frames(30);
            shot(run, p + "boss_0.5s.png");
            run.frames(89);
            shot(run, p + "boss_2s.png");
            run.frames(160);
            if (gm.m_boss) gm.m_boss->health = gm.m_boss->maxHealth * 0.6f;
            run.frames(2);
            shot(run, p + "bossbar.png");

            gm.GameVictroy();
            run.frames(45);
            shot(run, p + "win.png");
            if (gm.uiResult) gm.uiResult->Lose();
            run.frames(2);
            shot(run, p + "lose.png");
            Player::s_forceInvincible = false;
        }
}
