/*
 * Checks where UI rectangles land, from bare placement arithmetic up to the canvas's own scale.
 * The first test feeds RectTransform::place plain numbers; the others build elements under the
 * fixture's canvas and read them back in window pixels or canvas units. Canvas y runs up from the
 * centre and window y runs down from the top, so expected window points read as 480 + x and 270 -
 * y.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

namespace {
void expectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
}  // namespace

// Size is the parent's size times the anchor span, plus sizeDelta; the pivot lands at its own
// fraction of the anchored area, plus position. "stretch with margins" gives 960 - 40 by 540 - 60
// with the pivot at (-10, 10), and the top band's pivot has y = 270 - 8 = 262.
TEST(UiLayout, PlacementTable) {
    // A 960 x 540 parent centred on its pivot, as a canvas is.
    const UIRect parent{{-480, -270}, {480, 270}};
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 wantSize, wantPivotAt;
    };
    const Case cases[] = {
        {"fixed, centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {80, 40}, {-475, 265}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {30, 30}, {30, 30}, {470, -260}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {960, 540}, {0, 0}},
        {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-10, 10}, {-40, -60}, {920, 480}, {-10, 10}},
        {"top band, pivot at its top", {0, 1}, {1, 1}, {.5f, 1}, {0, -8}, {0, 80}, {960, 80}, {0, 262}},
        {"left half", {0, 0}, {.5f, 1}, {0, .5f}, {0, 0}, {0, 0}, {480, 540}, {-480, 0}},
    };
    for (const Case& c : cases) {
        auto p = RectTransform::place(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        expectNear(p.rect.size(), c.wantSize, std::string(c.name) + " size");
        expectNear(p.pivotInParent, c.wantPivotAt, std::string(c.name) + " pivot");
        // The rectangle is in the element's own space, whose origin is the pivot: a 100 x 50 box
        // with a centred pivot starts at (-50, -25).
        expectNear(p.rect.min, -Vec2{c.pivot.x * c.wantSize.x, c.pivot.y * c.wantSize.y},
                   std::string(c.name) + " rect");
    }
}

TEST_F(UiFixture, UiLayoutNestedScaledAndTurnedElementsMapToTheWindow) {
    // A panel 200 x 100 at (100, 0), scaled 2: its child fills it less 10 units a side.
    RectTransform* panel = UIFactory::rect("Panel", &canvas->transform(), {200, 100}, {100, 0});
    panel->transform().setLocalScale({2, 2, 1});
    RectTransform* inner = UIFactory::rect("Inner", &panel->transform(), {}, {});
    inner->stretch(10, 10, 10, 10);
    RectF r = inner->screenRect();
    // The inner box is 180 x 80 units, doubled to 360 x 160 pixels round the panel's centre at
    // (580, 270), so its left edge is 400 and its top edge 190.
    EXPECT_NEAR(r.x, 480 + 100 - 180, 1e-3f);
    EXPECT_NEAR(r.y, 270 - 80, 1e-3f);
    EXPECT_NEAR(r.w, 360, 1e-3f);
    EXPECT_NEAR(r.h, 160, 1e-3f);

    // Turned a quarter counter-clockwise: the wide panel stands upright on screen.
    panel->transform().setLocalScale({1, 1, 1});
    panel->transform().setLocalRotation(90);
    r = panel->screenRect();
    EXPECT_NEAR(r.w, 100, 1e-3f);
    EXPECT_NEAR(r.h, 200, 1e-3f);
    Vec2 c[4];
    panel->frame().screenCorners(c);
    // Unturned, this corner is (-100, 50) from the pivot; a quarter turn takes (x, y) to (-y, x),
    // here (-50, -100), which is 50 pixels left and 100 down.
    expectNear(c[0], {580 - 50, 270 + 100}, "the top-left corner went to the bottom-left");
    EXPECT_TRUE(panel->containsScreenPoint({580 + 40, 270 + 90}));
    EXPECT_FALSE(panel->containsScreenPoint({580 + 90, 270 + 40})) << "inside the unturned rectangle only";

    // A scale of 0 (a panel popping up) hides it from the pointer.
    panel->transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(panel->containsScreenPoint({580, 270}));
}

// The expected scale is the smaller of width / 960 and height / 540, raised to the pixel density
// when below it: 800 x 600 gives 0.83, raised to 1. The raise stops where the canvas would drop
// under two thirds of the reference, so 640 x 1136 at density 2 gets 1.775. Upright windows are
// Tall; the others are Wide when the reference fits, else Compact.
TEST_F(UiFixture, UiLayoutCanvasFitsTheReferenceButNeverShrinksAUnitBelowACssPixel) {
    struct Case {
        const char* name;
        Vec2i window;
        float density;
        float insetLeft;
        float wantScale;
        Vec2 wantSize;
        UISizeClass wantClass;
    };
    const Case cases[] = {
        {"reference", {960, 540}, 1, 0, 1, {960, 540}, UISizeClass::Wide},
        {"desktop 720p", {1280, 720}, 1, 0, 4.0f / 3.0f, {960, 540}, UISizeClass::Wide},
        {"desktop 16:10: more room down", {1920, 1200}, 1, 0, 2, {960, 600}, UISizeClass::Wide},
        {"square desktop", {1080, 1080}, 1, 0, 1.125f, {960, 960}, UISizeClass::Wide},
        {"small desktop window: a unit a pixel", {800, 600}, 1, 0, 1, {800, 600}, UISizeClass::Compact},
        {"phone 915x412 css", {2401, 1081}, 2.625f, 0, 2.625f, {2401 / 2.625f, 1081 / 2.625f}, UISizeClass::Compact},
        {"phone 667x375 css", {1334, 750}, 2, 0, 2, {667, 375}, UISizeClass::Compact},
        {"the phone turned", {1081, 2401}, 2.625f, 0, 2.625f, {1081 / 2.625f, 2401 / 2.625f}, UISizeClass::Tall},
        {"a desktop window that tall", {412, 915}, 1, 0, 1, {412, 915}, UISizeClass::Tall},
        {"tablet 1180x820 css: the reference fits",
         {2360, 1640},
         2,
         0,
         2360 / 960.0f,
         {960, 1640 / (2360 / 960.0f)},
         UISizeClass::Wide},
        // A tiny phone keeps two thirds of the reference each way: its units are smaller.
        {"320x568 css", {640, 1136}, 2, 0, 1136 / 640.0f, {640 / (1136 / 640.0f), 640}, UISizeClass::Tall},
        {"wide phone with a notch on the left",
         {2400, 1080},
         2.625f,
         120,
         2.625f,
         {2280 / 2.625f, 1080 / 2.625f},
         UISizeClass::Compact},
    };
    for (const Case& c : cases) {
        // Every case sets all three inputs, since they are static and would otherwise carry over
        // from the row before.
        Application::setScreenSize(c.window);
        Canvas::setSafeAreaInsets(c.insetLeft, 0, 0, 0);
        Canvas::setPixelDensity(c.density);
        EXPECT_NEAR(canvas->scaleFactor(), c.wantScale, 1e-3f) << c.name;
        EXPECT_NEAR(canvas->size().x, c.wantSize.x, 0.05f) << c.name;
        EXPECT_NEAR(canvas->size().y, c.wantSize.y, 0.05f) << c.name;
        EXPECT_EQ(canvas->sizeClass(), c.wantClass) << c.name;
        // The canvas's bottom-left corner sits at the safe area's bottom-left.
        Vec2 bl = canvas->canvasToScreen(-canvas->size() * 0.5f);
        expectNear(bl, {c.insetLeft, static_cast<float>(c.window.y)}, c.name);
    }
    // A density forced by the developer holds over what the platform says.
    Canvas::forcePixelDensity(2);
    Canvas::setPixelDensity(1);
    EXPECT_EQ(Canvas::pixelDensity(), 2);
    Canvas::setSafeAreaInsets(0, 0, 0, 0);
}

TEST_F(UiFixture, UiLayoutScreenPositionAndWorldFollow) {
    RectTransform* panel = UIFactory::rect("Panel", &canvas->transform(), {300, 200}, {-100, 50});
    panel->transform().setLocalScale({2, 2, 1});
    RectTransform* marker = UIFactory::rect("Marker", &panel->transform(), {10, 10}, {});
    marker->setAnchors({0, 0}, {0, 0});
    // The anchor is the panel's bottom-left corner, at window point (80, 420) after the doubling.
    // Reaching (700, 100) takes 620 pixels right and 320 up, an offset of (310, 160) in the
    // panel's units.
    marker->setScreenPosition({700, 100});
    expectNear(marker->screenPosition(), {700, 100}, "pivot on the asked point, through the parent's scale");

    auto* camObject = SceneObject::create("Camera");
    camObject->transform().setPosition({3, -2, -10});
    auto* cam = camObject->addComponent<Camera>();
    // Half the view height is 5 units, so 540 pixels span 10 units, 54 pixels each.
    cam->setOrthographicSize(5);
    ASSERT_TRUE(marker->followWorldPoint({4, -2, 0}, cam));
    expectNear(marker->screenPosition(), cam->worldToScreen({4, -2, 0}), "follows the world point");
    expectNear(marker->screenPosition(), {480 + 54, 270}, "one unit right at 54 pixels per unit");
}

TEST_F(UiFixture, UiLayoutListStacksRowsFromTheTopAndFitsItsHeight) {
    RectTransform* content = UIFactory::rect("Content", &canvas->transform(), {200, 0}, {});
    auto* list = content->object()->addComponent<UIListLayout>();
    list->setSpacing({0, 4});
    list->setPadding(2, 2, 6, 6);
    list->setFitHeight(true);
    for (int i = 0; i < 3; ++i) UIFactory::rect("Row" + std::to_string(i), &content->transform(), {0, 30}, {});
    list->apply();
    EXPECT_NEAR(content->size().y, 6 + 30 * 3 + 4 * 2 + 6, 1e-3f);
    auto* row1 = content->transform().child(1)->object()->getComponent<RectTransform>();
    // Down from the top: 6 of padding, 34 for row 0 and its gap, then 15 to the middle of a
    // 30-high row. Across: 2 of padding plus half of 196.
    expectNear(row1->anchoredPosition(), {2 + 98, -(6 + 34 + 15)}, "centre's offset from the top");
    EXPECT_NEAR(row1->size().x, 196, 1e-3f) << "rows share the width less the padding";

    content->transform().child(0)->object()->setActive(false);
    list->apply();
    EXPECT_NEAR(content->size().y, 6 + 30 * 2 + 4 + 6, 1e-3f) << "inactive rows take no room";
}
