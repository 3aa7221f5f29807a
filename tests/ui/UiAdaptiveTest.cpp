/*
 * Checks how elements change place, size, font and visibility with the canvas class, and what the
 * engine reports about press areas and drawn texts. The tests build elements on the fixture's
 * canvas, change the window size or pixel density, and read the results back from the components
 * or from the UITargets lists. Window size and density are shared by the whole process, so the
 * tests that change them set them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIAdaptive.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UITargets.h"
#include "engine/ui/UIText.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

namespace {
// Applies the looks without running a frame. The adaptive tests call it after each change of
// window and before they read an element.
void layoutPass() { UIEventSystem::applyLayouts(); }
}  // namespace

TEST_F(UiFixture, UiAdaptiveTakesTheLookOfTheCanvasClassAndFallsBackPartByPart) {
    RectTransform* panel = UIFactory::rect("Panel", &canvas->transform(), {400, 300}, {100, 0});
    UIText* title = UIFactory::text("Title", &panel->transform(), "Hi", 30, {200, 40}, {});
    UIAdaptive::of(*panel->object()).at(UISizeClass::Compact, {0, 10}, {600, 340});
    // Only the fields set in a look count. The missing position comes from the Compact look, which
    // is why the turned phone expects {0, 10} together with the Tall size.
    UIAdaptive::Look tall;
    tall.size = Vec2{360, 600};  // a Tall place keeps the Compact position
    tall.shown = true;
    UIAdaptive::of(*panel->object()).in(UISizeClass::Tall, tall);
    UIAdaptive::Look bigger;
    bigger.fontSize = 24;
    UIAdaptive::of(*title->object()).in(UISizeClass::Compact, bigger);

    struct Case {
        Vec2i window;
        float density;
        Vec2 position, size;
        int font;
    };
    // The order matters, since the same elements go through all the cases: the last one shows that
    // the built values return after two other classes. The phone has more pixels than the desktop
    // windows, but 2401 x 1081 at density 2.625 is only about 915 x 412 CSS pixels.
    const Case cases[] = {
        {{960, 540}, 1, {100, 0}, {400, 300}, 30},        // Wide: as built
        {{2401, 1081}, 2.625f, {0, 10}, {600, 340}, 24},  // a phone: Compact
        {{1081, 2401}, 2.625f, {0, 10}, {360, 600}, 24},  // turned: Tall, the rest from Compact
        {{1280, 720}, 1, {100, 0}, {400, 300}, 30},       // back on a desktop
    };
    for (const Case& c : cases) {
        Application::setScreenSize(c.window);
        Canvas::setPixelDensity(c.density);
        layoutPass();
        EXPECT_EQ(panel->anchoredPosition(), c.position) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(panel->sizeDelta(), c.size) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(title->fontSize(), c.font) << c.window.x << "x" << c.window.y;
    }

    // A script's move holds until the class changes again.
    panel->setAnchoredPosition({-50, -50});
    // The window is still the last case's, so the class is unchanged and this pass must not put
    // the built position back.
    layoutPass();
    EXPECT_EQ(panel->anchoredPosition(), Vec2(-50, -50));

    // A copy (a list row) brings its looks along.
    Application::setScreenSize({2401, 1081});
    Canvas::setPixelDensity(2.625f);
    // Cloned before the layout pass, so the pass has to find and lay out the copy as well as the
    // original.
    SceneObject* copy = SceneObject::clone(*panel->object(), &canvas->transform());
    layoutPass();
    EXPECT_EQ(copy->getComponent<RectTransform>()->sizeDelta(), Vec2(600, 340));
    Application::setScreenSize({960, 540});
    Canvas::setPixelDensity(1);
}

TEST_F(UiFixture, UiAdaptiveShowsAndHidesAnElementByClass) {
    RectTransform* hint = UIFactory::rect("Hint", &canvas->transform(), {100, 20}, {});
    UIAdaptive::Look hidden;
    hidden.shown = false;
    UIAdaptive::of(*hint->object()).in(UISizeClass::Tall, hidden);
    layoutPass();
    EXPECT_TRUE(hint->object()->activeSelf());
    Application::setScreenSize({540, 960});
    layoutPass();
    EXPECT_FALSE(hint->object()->activeSelf()) << "hidden where the class says so";
    Application::setScreenSize({960, 540});
    // The pass has to reach inactive elements too, or a hidden one could never come back.
    layoutPass();
    EXPECT_TRUE(hint->object()->activeSelf()) << "and back";
}

TEST_F(UiFixture, UiTargetsAHitAreaReachesPastASmallDrawing) {
    UIButton* box = UIFactory::button("Box", &canvas->transform(), "", {30, 30}, {0, 0});
    UIButton* next = UIFactory::button("Next", &canvas->transform(), "", {30, 30}, {40, 0});
    // A 48-unit area reaches 24 units from the middle, a 30-unit drawing only 15. Box is therefore
    // pressed from -24 to 24 and Next, centred at 40, from 16 to 64.
    for (UIButton* b : {box, next}) b->object()->getComponent<UIImage>()->setMinHitSize({48, 48});
    logOn(box->object());
    logOn(next->object());

    // 20 units off the box's middle: outside its drawing, inside its hit area.
    auto clicked = [&](const char* name) { return std::count(log.begin(), log.end(), std::string("click:") + name); };
    clickAt({-20, 0});
    EXPECT_EQ(clicked("Box"), 1);
    // Where the two hit areas overlap, the one drawn last takes the press.
    log.clear();
    // 20 lies in both hit areas (16 to 24 is shared) but in neither drawing. Next was created
    // later, so it is drawn on top.
    clickAt({20, 0});
    EXPECT_EQ(clicked("Next"), 1);
    EXPECT_EQ(clicked("Box"), 0);

    // The reported rectangle is the hit area (the fixture: a pixel a unit).
    for (const auto& t : UITargets::describe())
        if (t["name"] == "Box") {
            // The canvas middle is pixel 480, 270 of the 960 x 540 window, and the area starts 24
            // pixels before it on both axes.
            EXPECT_EQ(t["rect"], (nlohmann::json{480 - 24, 270 - 24, 48, 48}));
        }

    // Under a scaled parent the size stays in canvas units.
    RectTransform* small = UIFactory::rect("Small", &canvas->transform(), {40, 20}, {0, -150});
    // Inner is drawn 20 units wide, 10 times the scale of 2. The minimum is not scaled along with
    // it, so the reported width is 48 and not 96.
    small->transform().setLocalScale({2, 2, 1});
    UIButton* inner = UIFactory::button("Inner", &small->transform(), "", {10, 10}, {});
    inner->object()->getComponent<UIImage>()->setMinHitSize({48, 48});
    for (const auto& t : UITargets::describe())
        if (t["name"] == "Inner") {
            EXPECT_EQ(t["rect"][2], 48);
        }
}

TEST_F(UiFixture, UiTargetsTextsTellTheirDrawnSizeAndWhetherTheyShow) {
    UIText* big = UIFactory::text("Big", &canvas->transform(), "Hello", 20, {200, 40}, {0, 100});
    UIText* fit = UIFactory::text("Fit", &canvas->transform(), "A rather long line of words", 30, {60, 20}, {});
    fit->setBestFit(true, 6);
    UIFactory::text("Empty", &canvas->transform(), "", 20, {200, 40}, {0, -100});
    RectTransform* view = UIFactory::rect("View", &canvas->transform(), {100, 40}, {0, -200});
    view->object()->addComponent<UIMask>();
    // 200 units above the view's middle is far outside its 40-unit height, yet at the canvas
    // middle, so the mask alone hides this text and not the window's edge.
    UIFactory::text("Scrolled", &view->transform(), "gone", 16, {100, 20}, {0, 200});

    Application::setScreenSize({1920, 1080});  // two pixels a unit
    nlohmann::json texts = UITargets::texts();
    // Returns a pointer into texts, or null when no text has that name, so the results are checked
    // before they are dereferenced.
    auto find = [&](const char* name) -> const nlohmann::json* {
        for (const auto& t : texts)
            if (t["name"] == name) return &t;
        return nullptr;
    };
    ASSERT_NE(find("Big"), nullptr) << texts.dump();
    // Font size 20 at two pixels a unit gives 40.
    EXPECT_EQ((*find("Big"))["fontPx"], 40);
    EXPECT_TRUE((*find("Big"))["fits"].get<bool>());
    ASSERT_NE(find("Fit"), nullptr);
    // Without best fit the size would be 30 x 2 = 60 pixels, too much for a box 20 units high.
    EXPECT_LT((*find("Fit"))["fontPx"].get<int>(), 60) << "best fit shrank it";
    EXPECT_EQ(find("Empty"), nullptr) << "nothing to read";
    ASSERT_NE(find("Scrolled"), nullptr);
    EXPECT_FALSE((*find("Scrolled"))["visible"].get<bool>()) << "outside its mask";
    (void)big;
    Application::setScreenSize({960, 540});
}
