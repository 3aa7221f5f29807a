// Every screen a player reaches, on the screens the game is played on: a
// finger-sized control, readable text and nothing under a notch on phones
// either way up and a tablet; on a desktop window at least every text fits
// and nothing leaves the window. With MIRELIGHT_SCREEN_SHOTS naming a
// folder it also takes a picture of each, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Events/EventVeiwerScript.h"
#include "Flow/TitleScript.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Input/InputEx.h"
#include "Items/Item.h"
#include "Items/LevelUp.h"
#include "Items/LevelUpItemData.h"
#include "Items/RouletteScript.h"
#include "Options/OptionWindowScript.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/ScreenRules.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;
using testing_support::joinIssues;
using testing_support::screenIssues;

namespace {
// The names give the size in density-independent units, which is pixels divided by density: 2401 /
// 2.625 is about 915 and 1081 / 2.625 about 412. The density and the insets are text because on()
// hands them over as launch flags.
struct Screen {
    const char* name;
    engine::Vec2i pixels;
    const char* density;
    // Passed to screenIssues() as the choice of rules: set for the phones and the tablet, off for
    // the desktop window.
    bool finger;
    const char* safeArea = "0,0,0,0";  // insets in pixels: left, top, right, bottom
};
// Later tests pick entries by position: 0 is the phone held sideways and 2 the same phone upright,
// with width and height swapped. New screens belong at the end, or those tests silently run on
// another shape.
const Screen kScreens[] = {
    {"phone 915x412", {2401, 1081}, "2.625", true},
    {"phone 667x375", {1334, 750}, "2", true},
    {"phone 412x915", {1081, 2401}, "2.625", true},
    {"tablet 1180x820", {2360, 1640}, "2", true},
    {"desktop 1280x720", {1280, 720}, "1", false},
    // Held sideways with the notch at the left and the home bar along the bottom.
    {"phone 915x412 with a notch", {2401, 1081}, "2.625", true, "126,0,0,55"},
};

// An unset variable and an empty one both give null, so callers need only one test to know whether
// pictures are wanted.
const char* shotsFolder() {
    const char* dir = std::getenv("MIRELIGHT_SCREEN_SHOTS");
    return dir && *dir ? dir : nullptr;
}

// Turns a table row into the launch options of one run, so that size, density, language and insets
// are in force from its first frame.
engine::LaunchOptions on(const Screen& s, const char* lang) {
    engine::LaunchOptions o;
    o.window = s.pixels;
    o.gameFlags = {{"--density", s.density}, {"--lang", lang}, {"--safe-area", s.safeArea}};
    if (const char* dir = shotsFolder()) {
        o.screenshot = std::string(dir) + "/unused.png";
        // Frame 1 << 30 is 1073741824, far beyond what these tests run, so the launch option's own
        // picture never comes due. The real ones are taken by picture().
        o.screenshotFrame = 1 << 30;
    }
    return o;
}

// A capture has to be asked for before the frame it shows is drawn, hence the extra frame here.
// With a folder set, each state therefore starts one frame later than without.
void picture(GameRun& run, const std::string& name) {
    const char* dir = shotsFolder();
    if (!dir) return;
    auto& r = engine::Renderer::instance();
    r.captureNextFrame();
    run.frames(1);
    std::string file = name;
    // A slash in a name would be read as a folder and the file could not be written there.
    // "Home-character card-phone 915x412-en" becomes "Home-character_card-phone_915x412-en".
    for (char& c : file)
        if (c == ' ' || c == '/') c = '_';
    std::string error;
    EXPECT_TRUE(engine::Renderer::savePng(r.capturedFrame(), std::string(dir) + "/" + file + ".png", &error)) << error;
}

// Runs `scene` on every screen in both languages, brings it to each state
// and checks what is drawn then.
struct State {
    const char* name;
    // Called on a run that is still in the state listed before it, so it must first close whatever
    // that one left open. The order of a list is part of the test.
    std::function<void(GameRun&)> reach;
};
// Six screens in two languages make twelve runs of the scene, each started afresh, while the
// states within a run follow one another. A failed check is reported and the loop goes on, so one
// pass shows the issues of all screens.
void checkScreens(const char* scene, const std::vector<State>& states, int settleFrames = 40) {
    for (const Screen& s : kScreens)
        for (const char* lang : {"jp", "en"}) {
            GameRun run(scene, on(s, lang));
            run.frames(settleFrames);
            for (const State& st : states) {
                st.reach(run);
                // What reach() opened gets 30 frames to settle before it is judged. Frames that
                // reach() runs itself come on top of these.
                run.frames(30);
                auto issues = screenIssues(s.finger);
                EXPECT_TRUE(issues.empty())
                    << scene << " / " << st.name << " on " << s.name << " (" << lang << "):" << joinIssues(issues);
                picture(run, std::string(scene) + "-" + st.name + "-" + s.name + "-" + lang);
            }
        }
}

// Looked up at each call and never kept, because every run loads its own scene. Gives null if the
// canvas, the window or its component is missing, which the callers assert before use.
LevelUpShopWindowScript* shop() {
    auto* canvas = engine::SceneManager::findObject("Canvas");
    engine::Transform* t = canvas ? canvas->transform().find("ShopWindow") : nullptr;
    return t ? t->object()->getComponent<LevelUpShopWindowScript>() : nullptr;
}

TitleScript* title() {
    auto* o = engine::SceneManager::findObject("TitleCanvas");
    return o ? o->getComponent<TitleScript>() : nullptr;
}
// Clicks the button object itself, with no pointer position involved. The assertion leaves only
// this function when the button is null; the state's remaining steps and the screen check still
// run.
void press(engine::UIButton* b) {
    ASSERT_NE(b, nullptr);
    b->click();
}
}  // namespace

TEST(GameScreenLayout, BootAndTitleWithItsWindows) {
    checkScreens("Boot", {{"boot", [](GameRun&) {}}});
    checkScreens("Title", {
                              {"menu", [](GameRun&) {}},
                              {"options", [](GameRun&) { press(title()->m_optionButton); }},
                              {"special thanks",
                               [](GameRun&) {
                                   // The options window is still open from the state before.
                                   press(title()->m_optionCancelButton);
                                   press(title()->m_specialThanksButton);
                               }},
                              {"link check",
                               [](GameRun&) {
                                   press(title()->m_specialThanksCancelButton);
                                   press(title()->m_bugReportButton);
                               }},
                          });
}

TEST(GameScreenLayout, CampShopAndOptions) {
    checkScreens("Home", {
                             {"camp", [](GameRun&) {}},
                             {"character card",
                              [](GameRun&) {
                                  ASSERT_NE(CharaSelectScript::s_instance, nullptr);
                                  // Takes the second character; at() throws if the list holds
                                  // fewer than two.
                                  CharaSelectScript::s_instance->SetChara(CharaDataList::main().List.at(1));
                              }},
                             {"shop",
                              [](GameRun&) {
                                  CharaSelectScript::s_instance->HideChara();
                                  ASSERT_NE(shop(), nullptr);
                                  shop()->Show();
                              }},
                             {"options",
                              [](GameRun& run) {
                                  ASSERT_NE(shop(), nullptr);
                                  shop()->Close();
                                  // The shop gets two frames to go before the options open.
                                  run.frames(2);
                                  ASSERT_TRUE(run.gm().m_optionScript);
                                  run.gm().m_optionScript->Open();
                              }},
                         });
}

TEST(GameScreenLayout, RunDisplayAndItsWindows) {
    checkScreens("Stage1", {
                               {"run",
                                [](GameRun& run) {
                                    // No waves (the windows below are opened by hand), nothing that hurts.
                                    run.gm().m_spwaner->setEnabled(false);
                                    // Stays set for all later states of this run, so that the
                                    // character does not die before the result screen is asked
                                    // for.
                                    run.gm().player->isInvinsible = true;
                                }},
                               {"pause", [](GameRun& run) { run.gm().m_optionScript->OpenForRun(); }},
                               {"level-up",
                                [](GameRun& run) {
                                    run.gm().m_optionScript->Close();
                                    run.gm().uiLevelUp->Show();
                                }},
                               {"roulette",
                                [](GameRun& run) {
                                    run.gm().uiLevelUp->Hide();
                                    // Gives the level-up window time to close before the chest
                                    // takes over.
                                    run.frames(60);
                                    run.gm().GoChestBoxMode(5);
                                }},
                               {"roulette rewards",
                                [](GameRun& run) {
                                    // The enter pulse moves the roulette on to its rewards; with
                                    // the 30 frames of checkScreens() they are checked 120 frames
                                    // later.
                                    InputEx::SetEnter();
                                    run.frames(90);
                                }},
                               {"boss",
                                [](GameRun& run) {
                                    // A second pulse dismisses the rewards, so the boss display is
                                    // not judged with them on top.
                                    InputEx::SetEnter();
                                    run.frames(30);
                                    run.gm().BossEffect();
                                    // The spawner has been disabled since the first state, so the
                                    // boss is asked for by a direct call.
                                    run.gm().m_spwaner->SpawnBoss();
                                    run.frames(20);
                                }},
                               {"result",
                                [](GameRun& run) {
                                    run.frames(400);
                                    run.gm().GameOver();
                                }},
                           });
}

TEST(GameScreenLayout, GalleryAndItsLockPanel) {
    checkScreens("EventViewerUI",
                 {
                     {"list", [](GameRun&) {}},
                     {"lock panel",
                      [](GameRun&) {
                          auto* o = engine::SceneManager::findObject("Canvas");
                          ASSERT_NE(o, nullptr);
                          auto* v = o->getComponent<EventVeiwerScript>();
                          // front() on an empty list is undefined, so the list is checked first,
                          // here and for the next state too.
                          ASSERT_FALSE(v->Entries().empty());
                          press(v->Entries().front().button);
                      }},
                     {"a scene shown",
                      [](GameRun& run) {
                          auto* v = engine::SceneManager::findObject("Canvas")->getComponent<EventVeiwerScript>();
                          // Shown by its id and not through the button, since pressing that
                          // entry's button is what brought up the lock panel.
                          v->Show(v->Entries().front().id);
                          run.frames(90);
                      }},
                 });
}

TEST(GameScreenLayout, IntroCardCreditsAndAnEventScene) {
    checkScreens("ending", {{"intro card", [](GameRun&) {}}});
    // The credits settle for 200 frames in place of the usual 40, so they are checked at frame
    // 230.
    checkScreens("ending2", {{"credits", [](GameRun&) {}}}, 200);
    checkScreens("1_1_n", {{"event and its continue screen", [](GameRun& run) { run.frames(200); }}});
}

// Every offer's words, at every level, on the narrowest panel a phone shows
// (upright): two lines at the least size a phone's reader reads, no more.
TEST(GameScreenLayout, EveryOfferFitsAnUprightPhonesPanel) {
    GameRun run("Stage1", on(kScreens[2], "en"));
    run.frames(60);  // the window's first closing step, 0.6 s after the start
    for (const char* lang : {"en", "jp"}) {
        // Compared as a string, because == on two char pointers would compare addresses. 1 is
        // English, 0 Japanese.
        GameManager::laungage = std::string(lang) == "en" ? 1 : 0;
        GameManager& gm = run.gm();
        gm.uiLevelUp->Show();
        run.frames(40);
        // One panel is enough: each offer is put into it in turn.
        Item* panel = gm.uiLevelUp->items.at(0);
        for (auto& offer : gm.levelUpItems) {
            // The bound ends the loop even if an offer never reports its highest level.
            for (int guard = 0; guard < 12; ++guard) {
                panel->itemData = &offer;
                panel->UpdateImage();
                run.frames(12);  // slid in
                for (engine::UIText* t : {panel->textName, panel->textDesc}) {
                    const auto seen = t->renderedAt(t->rectTransform()->frame());
                    EXPECT_TRUE(seen.fits) << lang << ": \"" << t->text() << "\" does not fit";
                    // Dividing by the density gives the size the reader sees. At 2.625, 30 pixels
                    // are 11.43 and fail, while 31 are 11.81 and pass.
                    EXPECT_GE(seen.fontPixels / engine::Canvas::pixelDensity(), 11.5f) << t->text();
                }
                // Tested after the checks, so the highest level's words are measured too. A Heal
                // offer is looked at once and not levelled.
                if (offer.IsMaxLevel() || offer.itemData->itemType == ItemData::ItemType::Heal) break;
                offer.LevelUp();
            }
        }
        gm.uiLevelUp->Hide();
        run.frames(60);
    }
}

// A phone turned mid-run: the run goes on, and every screen takes the new
// shape at once (the display now, the windows when they open).
TEST(GameScreenLayout, TurningThePhoneMidRunKeepsItGoingInTheNewShape) {
    GameRun run("Stage1", on(kScreens[0], "en"));
    // Without this the character could die during the many frames below, and isLive would fail for
    // a reason unrelated to turning.
    run.gm().player->isInvinsible = true;
    run.frames(120);
    const float before = run.gm().gameTime;
    // The run starts sideways, so upright, sideways, upright makes each step a real change of
    // shape and leaves the phone upright.
    for (engine::Vec2i turned : {kScreens[2].pixels, kScreens[0].pixels, kScreens[2].pixels}) {
        engine::Application::setScreenSize(turned);
        run.frames(2);
        EXPECT_TRUE(run.gm().isLive);
        auto issues = screenIssues();
        EXPECT_TRUE(issues.empty()) << turned.x << "x" << turned.y << joinIssues(issues);
        run.gm().m_optionScript->OpenForRun();
        run.frames(2);
        issues = screenIssues();
        EXPECT_TRUE(issues.empty()) << "options on " << turned.x << "x" << turned.y << joinIssues(issues);
        run.gm().m_optionScript->Close();
        run.frames(60);
    }
    // Three rounds of 64 frames are 192, or 3.2 s at 60 frames a second. That leaves room above
    // 2.5 even if the clock stands while the options are open.
    EXPECT_GT(run.gm().gameTime, before + 2.5f) << "the run's clock went on";

    // Turned while a chest's rewards show, they move into the new shape.
    run.gm().m_spwaner->setEnabled(false);
    run.gm().GoChestBoxMode(5);
    run.frames(60);
    InputEx::SetEnter();
    run.frames(90);
    // The loop above ended upright, so starting with the sideways shape is again a real turn.
    for (engine::Vec2i turned : {kScreens[0].pixels, kScreens[2].pixels}) {
        engine::Application::setScreenSize(turned);
        run.frames(2);
        auto issues = screenIssues();
        EXPECT_TRUE(issues.empty()) << "rewards on " << turned.x << "x" << turned.y << joinIssues(issues);
    }
}
