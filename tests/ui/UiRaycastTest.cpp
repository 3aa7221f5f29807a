/*
 * Asks the event system which graphic lies under a window point and compares the name of its
 * object, without sending pointer events. Boxes overlap on one or two canvases, and the tests
 * change one property at a time to see the answer pass to another graphic.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIMask.h"
#include "engine/ui/UIText.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

namespace {
// Takes window pixels, so callers convert canvas units with screen(). A miss comes back as null
// and reads as "none".
std::string hitName(Vec2 screenPoint) {
    UIGraphic* g = UIEventSystem::raycast(screenPoint);
    return g ? g->object()->name() : "none";
}
}  // namespace

TEST_F(UiFixture, UiRaycastTopMostTargetWinsAndRaycastOffFallsThrough) {
    box("Back", &canvas->transform(), {400, 300}, {});
    UIImage* front = box("Front", &canvas->transform(), {100, 100}, {0, 0});
    UIImage* child = box("Child", &front->transform(), {40, 40}, {30, 30});
    auto* label = UIFactory::text("Label", &front->transform(), "label", 16, {100, 20}, {0, -30});

    // Child covers 10 to 50 on both axes and Label covers y from -40 to -20, so at (0, 0) the
    // contest is between Front and Back alone.
    EXPECT_EQ(hitName(screen({0, 0})), "Front") << "the later sibling is on top";
    EXPECT_EQ(hitName(screen({30, 30})), "Child") << "children draw over their parent";
    EXPECT_EQ(hitName(screen({0, -30})), "Front") << "texts are not raycast targets by default";
    label->setRaycastTarget(true);
    EXPECT_EQ(hitName(screen({0, -30})), "Label");
    EXPECT_EQ(hitName(screen({150, 0})), "Back");
    EXPECT_EQ(hitName(screen({300, 0})), "none");

    child->setRaycastTarget(false);
    EXPECT_EQ(hitName(screen({30, 30})), "Front") << "raycast off: the pointer reaches what is under it";
    front->setColor(Color::clear());
    EXPECT_EQ(hitName(screen({0, 0})), "Front") << "a clear target still blocks";
    front->object()->setActive(false);
    EXPECT_EQ(hitName(screen({0, 0})), "Back") << "inactive objects are passed over";
    front->object()->setActive(true);
    front->setEnabled(false);
    EXPECT_EQ(hitName(screen({0, 0})), "Back") << "a disabled graphic is passed over";
}

TEST_F(UiFixture, UiRaycastCanvasOrderAndMasks) {
    Canvas* over = UIFactory::canvas("Over", 5);
    box("OnLow", &canvas->transform(), {100, 100}, {});
    box("OnHigh", &over->transform(), {50, 50}, {});
    EXPECT_EQ(hitName(screen({0, 0})), "OnHigh") << "a canvas of higher order is on top";
    over->setSortingOrder(-1);
    EXPECT_EQ(hitName(screen({0, 0})), "OnLow");

    // A masked viewport: a row scrolled outside it can be neither seen nor clicked.
    UIImage* view = box("View", &canvas->transform(), {200, 100}, {0, 200});
    view->object()->addComponent<UIMask>();
    box("Row", &view->transform(), {200, 40}, {0, 60});  // its lower part pokes out above
    // View covers y from 150 to 250 and Row from 240 to 280, so 245 lies in both and 255 in Row
    // alone.
    EXPECT_EQ(hitName(screen({0, 245})), "Row");
    EXPECT_EQ(hitName(screen({0, 255})), "none") << "outside the mask";
}
