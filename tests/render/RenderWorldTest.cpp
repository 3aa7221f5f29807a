/*
 * Runs small scenes in a headless engine whose renderer records draws, then checks the draw order,
 * the frame's counters and the camera's projection. The tests that draw sprites first bake a tiny
 * art source, then build their objects in the callback given to HeadlessEngine, step whole frames
 * and read the results from the Renderer singleton. That singleton outlives each engine, so
 * overlay drawers added by a test stay installed until it removes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/InstancedBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
// "unit" is 16 by 2 art pixels, one world unit wide; the two gems differ only in fill, which lets
// a test have two sprites to batch.
const char* kArt = R"(color W #ffffff
sprite unit
WWWWWWWWWWWWWWWW
WWWWWWWWWWWWWWWW
end
generate gem circle size=8
generate gem_big circle size=8 fill=#ff80c0
)";

// Call it before the engine is made: the scene callbacks already look sprites up by name.
void bakeTestArt() {
    std::string error;
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"world.art", kArt}}, &error)) << error;
}

SceneObject* sprite(const char* name, Vec3 pos, int order = 0) {
    auto* o = SceneObject::create(name);
    o->transform().setPosition(pos);
    o->addComponent<SpriteRenderer>(SpriteLibrary::find("unit"))->setSortingOrder(order);
    return o;
}

// The size is half the view's height in units, so 9 shows 18. The camera stands at z -10, which
// makes a larger z farther away.
Camera* camera(const char* name, Vec2 pos = {}, float size = 9) {
    auto* o = SceneObject::create(name);
    o->transform().setPosition({pos.x, pos.y, -10});
    auto* c = o->addComponent<Camera>();
    c->setOrthographicSize(size);
    return c;
}

// Follows the pointers kept from the last frame, so the objects drawn in it must still exist.
std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (const Drawable* d : Renderer::instance().lastDrawOrder()) out.push_back(d->object()->name());
    return out;
}

class Gems : public Behaviour {
public:
    int count = 1024;
    bool twoKinds = false;
    void lateUpdate() override {
        // Rebuilt every frame, as the pool does.
        small.setSprite(SpriteLibrary::find("gem"));
        big.setSprite(SpriteLibrary::find("gem_big"));
        small.setScale({0.5f, 0.5f, 0.5f});
        small.clear();
        big.clear();
        // 32 columns half a unit apart, rows a quarter apart: i = 33 lies at (-7.5, -3.75) and i =
        // 1023 at (7.5, 3.75). All 1024 positions fall inside the default camera's view. With two
        // kinds, 342 go to big and 682 to small.
        for (int i = 0; i < count; ++i) {
            Vec3 p{(i % 32) * 0.5f - 8, (i / 32) * 0.25f - 4, 0};
            (twoKinds && i % 3 == 0 ? big : small).add(p);
        }
        small.draw();
        big.draw();
    }
    InstancedBatch small, big;
};
}  // namespace

TEST(RenderWorld, ThousandsOfInstancedCopiesCostOneDrawCallPerPage) {
    bakeTestArt();
    Gems* gems = nullptr;
    HeadlessEngine eng([&](Scene&) {
        camera("Cam");
        gems = SceneObject::create("Pool")->addComponent<Gems>();
    });
    eng.frames(2);
    Renderer& r = Renderer::instance();
    ASSERT_TRUE(r.isRecording());
    EXPECT_EQ(r.driverName(), "recording");
    EXPECT_EQ(r.lastFrame().instances, 1024);
    EXPECT_EQ(r.lastFrame().instancedBatches, 1);
    EXPECT_EQ(r.lastFrame().drawCalls, 1);
    // Takes effect in the next lateUpdate, which splits the same 1024 copies over both batches.
    gems->twoKinds = true;
    eng.frames(1);
    EXPECT_EQ(r.lastFrame().instances, 1024);
    EXPECT_EQ(r.lastFrame().instancedBatches, 2);
    // Batches are counted per sprite but draw calls per texture, so the expected number depends on
    // where the bake placed the two gems.
    const bool onePage = SpriteLibrary::find("gem").texture == SpriteLibrary::find("gem_big").texture;
    EXPECT_EQ(r.lastFrame().drawCalls, onePage ? 1 : 2);
    // Both batches are still drawn, but empty, and an empty batch must cost no draw call.
    gems->count = 0;
    eng.frames(1);
    EXPECT_EQ(r.lastFrame().drawCalls, 0);
}

TEST(RenderWorld, SpritesDrawBySortingOrderThenNearestZLastThenCreation) {
    bakeTestArt();
    HeadlessEngine eng([](Scene&) {
        camera("Cam");
        sprite("order2", {0, 0, 0}, 2);
        sprite("order0-z5", {0, 0, 5}, 0);
        sprite("order0-z0-first", {0, 0, 0}, 0);
        sprite("order-1", {0, 0, -3}, -1);
        sprite("order0-z0-second", {0, 0, 0}, 0);
        sprite("order0-z-2", {0, 0, -2}, 0);
    });
    eng.frames(1);
    // Sorting order outranks z: "order-1" comes first although it is nearest the camera. Within
    // order 0 the farthest goes first, z 5 then 0 then -2, and the two at z 0 keep the order they
    // were created in.
    std::vector<std::string> expected = {"order-1",          "order0-z5",  "order0-z0-first",
                                         "order0-z0-second", "order0-z-2", "order2"};
    EXPECT_EQ(drawnNames(), expected);
    // One atlas: every sprite goes out in the same draw call.
    EXPECT_EQ(Renderer::instance().lastFrame().sprites, 6);
    EXPECT_EQ(Renderer::instance().lastFrame().drawCalls, 1);
}

TEST(RenderWorld, OnlyEnabledActiveOnScreenSpritesAreDrawn) {
    bakeTestArt();
    SceneObject *a = nullptr, *b = nullptr, *far = nullptr, *edge = nullptr, *tall = nullptr;
    HeadlessEngine eng([&](Scene&) {
        camera("Cam");  // 1280 x 720, size 9: x within +-16
        a = sprite("a", {0, 0, 0});
        b = sprite("b", {1, 0, 0});
        far = sprite("far", {100, 0, 0});
        edge = sprite("edge", {16.4f, 0, 0});  // half of it on screen
        // Ten units long, turned upright, its middle four units above the
        // screen: its lower end still shows.
        tall = sprite("tall", {0, 13, 0});
        // Upright it reaches from y 8 to 18, and the view ends at 9. Culling by the unrotated
        // shape would drop it, as that lies wholly near y 13.
        tall->transform().setLocalScale({10, 1, 1});
        tall->transform().setRotation(90);
    });
    eng.frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"a", "b", "edge", "tall"}));
    // Only "far", at x 100, is outside the view.
    EXPECT_EQ(Renderer::instance().lastFrame().culled, 1);
    tall->setActive(false);

    // Two ways to hide: a loses only its renderer component, b its whole object. Moving "far" into
    // view shows that culling is decided anew for the frame.
    a->getComponent<SpriteRenderer>()->setEnabled(false);
    b->setActive(false);
    far->transform().setPosition({2, 0, 0});
    eng.frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"far", "edge"}));

    a->getComponent<SpriteRenderer>()->setEnabled(true);
    b->setActive(true);
    // Read after a and b are back on, so the destroyed sprite alone accounts for the difference.
    size_t before = Renderer::instance().drawableCount();
    SceneObject::destroy(edge);
    eng.frames(1);
    EXPECT_EQ(Renderer::instance().drawableCount(), before - 1);
    // The frame before took "edge" out of the renderer; one more gives a draw order without it.
    eng.frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"a", "b", "far"}));
}

TEST(RenderWorld, CamerasDrawLowestDepthFirstEachItsLayers) {
    bakeTestArt();
    HeadlessEngine eng([](Scene&) {
        // Created first but drawn last, since depth decides. It leaves the background uncleared to
        // keep what "Back" has drawn, and its mask, bit 5, matches layer 5 only.
        Camera* ui = camera("Front");
        ui->setDepth(5);
        ui->setClearsBackground(false);
        ui->setCullingMask(1u << 5);
        Camera* world = camera("Back");
        world->setDepth(-1);
        world->setCullingMask(1u << 0);
        sprite("stage", {0, 0, 0});
        sprite("overlayArt", {0, 0, 0})->setLayer(5);
    });
    eng.frames(1);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"stage", "overlayArt"}));
    EXPECT_EQ(Renderer::instance().lastFrame().cameras, 2);
    EXPECT_EQ(Camera::main()->object()->name(), "Back");  // lowest depth without a tag
}

TEST(RenderWorld, CameraProjectsBetweenWorldAndWindowPixels) {
    LaunchOptions options;
    options.window = {1920, 1080};
    Camera* cam = nullptr;
    HeadlessEngine eng(
        [&](Scene&) {
            cam = camera("Cam", {10, 5}, 9);
            cam->object()->setTag("MainCamera");
            // Its depth is lower than Cam's, so Camera::main() must prefer the tag to the depth.
            camera("Other")->setDepth(-3);
        },
        options);
    eng.frames(1);
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 60);  // 1080 pixels for 18 units
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // One unit right and up from the camera at (10, 5) is 60 pixels right and 60 up: (1020, 480).
    // The third point, 16 units left and 9 down, is the window's lower left corner; its z changes
    // nothing.
    for (Case c : {Case{{10, 5, 0}, {960, 540}}, Case{{11, 6, 0}, {1020, 480}}, Case{{-6, -4, 3}, {0, 1080}}}) {
        Vec2 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.y;
        Vec3 back = cam->screenToWorld(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    // The third value is the distance along z from the camera: 2 - (-10) = 12.
    EXPECT_FLOAT_EQ(cam->worldToScreenPoint({10, 5, 2}).z, 12);
}

TEST(RenderWorld, FollowCameraTracksItsTargetAfterTheFrameUpdates) {
    struct Walker : Behaviour {
        void update() override { transform().translate({1, 0.5f, 0}); }
    };
    FollowCamera* follow = nullptr;
    SceneObject* player = nullptr;
    HeadlessEngine eng([&](Scene&) {
        player = SceneObject::create("Player");
        player->addComponent<Walker>();
        auto* camObj = SceneObject::create("Cam");
        camObj->transform().setPosition({0, 0, -10});
        follow = camObj->addComponent<FollowCamera>();
        follow->setTarget(player);
        follow->setOffset({0, 1});
    });
    eng.frames(3);
    ASSERT_NE(follow->camera(), nullptr);
    // Three steps bring the player to (3, 1.5), and the offset adds 1 to y. A camera moving before
    // the player would be one step behind. Its own z stays -10.
    EXPECT_EQ(follow->transform().position(), (Vec3{3, 2.5f, -10}));
    // The game sets the size every frame; the camera keeps it.
    follow->setOrthographicSize(12);
    EXPECT_FLOAT_EQ(follow->camera()->orthographicSize(), 12);
    // Each frame now covers half the remaining way. The player steps to (4, 2), so the goal with
    // the offset is (4, 3).
    follow->setSmoothing(0.5f);
    eng.frames(1);
    EXPECT_EQ(follow->transform().position(), (Vec3{3.5f, 2.75f, -10}));  // halfway to (4, 3)
    SceneObject::destroy(player);                                         // gone at the end of the next frame
    eng.frames(1);
    // The camera must let go of a destroyed target instead of keeping a dangling pointer, and then
    // rest where it is.
    EXPECT_EQ(follow->target(), nullptr);
    Vec3 last = follow->transform().position();
    eng.frames(2);
    EXPECT_EQ(follow->transform().position(), last);
}

TEST(RenderWorld, WorldTextsSortWithSpritesAndRenderAtScreenResolution) {
    bakeTestArt();
    TextRenderer* label = nullptr;
    HeadlessEngine eng([&](Scene&) {
        camera("Cam");  // 40 screen pixels per unit at 720 pixels high
        sprite("body", {0, 0, 0}, 1);
        auto* o = SceneObject::create("label");
        label = o->addComponent<TextRenderer>("勇者", TextStyle{8, Color::white(), TextAlign::MiddleCenter});
        label->setSortingOrder(2);
    });
    eng.frames(2);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"body", "label"}));
    EXPECT_EQ(Renderer::instance().lastFrame().texts, 1);
    // A unit is 16 art pixels and 40 screen pixels, so the scale is 40 / 16 = 2.5 and the font
    // size 8 * 2.5 = 20.
    EXPECT_EQ(label->block().fittedFontSize(), 20);  // 8 art pixels at 2.5 screen pixels each
    // With camera and text unchanged, further frames must reuse the placed glyphs.
    int renders = label->block().renderCount();
    eng.frames(5);
    EXPECT_EQ(label->block().renderCount(), renders);
}

TEST(RenderWorld, OverlayDrawersRunAfterTheWorldInOrder) {
    bakeTestArt();
    std::vector<std::string> calls;
    Renderer& r = Renderer::instance();
    // Drawers other layers installed earlier in this process (the UI's) draw too.
    int others = 0;
    {
        // This engine only measures how many overlays already draw; the block ends it before the
        // next one starts.
        HeadlessEngine eng([](Scene&) { camera("Cam"); });
        eng.frames(1);
        others = r.lastFrame().overlays;
    }
    // Added first but with the higher number, so it must run second.
    int late = r.addOverlayDrawer(10, [&](RenderContext& ctx) {
        calls.push_back("late");
        EXPECT_EQ(ctx.clip(), nullptr);  // the earlier drawer's clip did not leak
    });
    int early = r.addOverlayDrawer(-5, [&](RenderContext& ctx) {
        calls.push_back("early");
        EXPECT_EQ(ctx.screenSize(), (Vec2i{1280, 720}));
        // Left pushed when the drawer returns, which is what the null clip seen by "late" tests.
        ctx.pushClip({0, 0, 100, 100});
        ctx.drawRect({10, 10, 50, 50}, {1, 0, 0, 1});
        ctx.drawSliced(SpriteLibrary::find("unit"), {0, 0, 64, 64});
    });
    {
        HeadlessEngine eng([](Scene&) { camera("Cam"); });
        eng.frames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
        EXPECT_EQ(r.lastFrame().overlays, others + 2);
        // The rectangle and the sliced sprite count as one quad each.
        EXPECT_EQ(r.lastFrame().quads, 2);
    }
    // Both drawers refer to locals of this test, so they must go before it returns.
    r.removeOverlayDrawer(late);
    r.removeOverlayDrawer(early);
}

TEST(RenderWorld, OverlayDrawersMayAddAndRemoveDrawersWhileDrawing) {
    Renderer& r = Renderer::instance();
    int once = 0, added = 0, addedId = 0;
    int onceId = 0;
    // onceId is captured by reference because it gets its value only after this call returns; a
    // copy would still hold 0.
    onceId = r.addOverlayDrawer(0, [&](RenderContext&) {
        ++once;
        // The callback goes on using its captures after removing itself, so the renderer has to
        // keep it alive until the call ends.
        r.removeOverlayDrawer(onceId);  // removes itself mid-call
        addedId = r.addOverlayDrawer(-1, [&](RenderContext&) { ++added; });
    });
    // There is no camera in this scene; the overlay drawers run all the same.
    HeadlessEngine eng([](Scene&) {});
    eng.frames(3);
    EXPECT_EQ(once, 1);
    // Of three frames, the first runs the outer drawer and the other two the added one. Its order
    // of -1 does not get it into the frame already being drawn.
    EXPECT_EQ(added, 2);  // from the frame after it was added
    r.removeOverlayDrawer(addedId);
}
