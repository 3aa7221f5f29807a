/*
 * Builds a scene of sprites at fixed places, so that chosen points have a known colour, and lists
 * those points. buildRenderTest sets up the renderer and the sprites before it creates objects,
 * because they look up their sprites as they are made. From then on the behaviours work frame by
 * frame: they fit the camera, animate sprites, submit the gem batch and draw captions over the
 * scene. The positions in the builder and in renderTestProbes have to change together.
 */
#include "Scenes/Tools/RenderTestScene.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextRenderer.h"

namespace Quillbrook::Mirelight {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Color kBackground{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Color kCaption{1.0f, 0.88f, 0.44f, 1.0f};

// Keeps at least 32 x 16 world units in view whatever the screen's shape.
class CameraFit : public engine::Behaviour {
public:
    // The orthographic size is half the view's height. At 16:9 it is 16 / 1.78 = 9, a view of 32 x
    // 18; at 2.5 it stays 8, a view of 40 x 16. Setting it every frame follows a resized window.
    void update() override {
        engine::Vec2i s = engine::Application::screenSize();
        float aspect = s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
        object()->getComponent<engine::Camera>()->setOrthographicSize(aspect < 2.0f ? 16.0f / aspect : 8.0f);
    }
};

// Turns its object a little every frame and cycles a frame sequence.
class Wobble : public engine::Behaviour {
public:
    explicit Wobble(float degreesPerSecond, std::string sequence = {})
        : speed_(degreesPerSecond), sequence_(std::move(sequence)) {}
    void update() override {
        transform().setLocalRotation(transform().localRotation() + speed_ * engine::Time::deltaTime());
        if (sequence_.empty()) return;
        const auto* frames = engine::SpriteLibrary::sequence(sequence_);
        auto* sr = object()->getComponent<engine::SpriteRenderer>();
        if (!frames || frames->empty() || !sr) return;
        // Four frames a second, wrapping at the end: at 1.6 s the division gives step 6, which is
        // frame 2 in a sequence of four. The check above keeps the modulo from dividing by zero.
        int i = static_cast<int>(engine::Time::time() / 0.25) % static_cast<int>(frames->size());
        sr->setSprite((*frames)[i]);
    }

private:
    float speed_;
    std::string sequence_;
};

// 1,000 gems scattered over the ground, drawn every frame as one batch.
class GemField : public engine::Behaviour {
public:
    void awake() override {
        batch_.setSprite(engine::SpriteLibrary::get("gem"));
        // A fixed start value and unsigned arithmetic, which wraps at 32 bits, give the same
        // scatter on every run.
        uint32_t h = 12345;
        // One short of the count, because the fixed copy below makes up the thousand.
        for (int i = 0; i < kRenderTestGemCount - 1; ++i) {
            h = h * 1664525u + 1013904223u;
            // The low bits of such a generator repeat quickly, so they are shifted away. x falls
            // in -15.00 to 14.99 and y in -7.50 to -4.51: a remainder of 1234 gives x = -15 +
            // 12.34 = -2.66.
            float x = -15.0f + (h >> 8) % 3000 / 100.0f;
            h = h * 1664525u + 1013904223u;
            float y = -7.5f + (h >> 8) % 300 / 100.0f;
            batch_.add({x, y, 0});
        }
        // The last copy is drawn on top: the tests look at it.
        batch_.add({0.0f, -6.0f, 0});
    }
    void lateUpdate() override { batch_.draw(); }

private:
    engine::InstancedBatch batch_;
};

// Screen-space texts on 9-slice panels, through the renderer's overlay hook
// (what the UI layer builds on).
class CaptionOverlay : public engine::Behaviour {
public:
    void awake() override {
        engine::TextStyle title{32, kCaption, engine::TextAlign::MiddleCenter, true, 10};
        japanese_.setStyle(title);
        japanese_.setText("Level Up!\nアイテムを一つ選択");
        english_.setStyle(title);
        english_.setText("Level Up!\nChoose one item");
        engine::TextStyle fitted{48, Color::white(), engine::TextAlign::MiddleCenter, true, 8};
        longLine_.setStyle(fitted);
        longLine_.setText("作者twitterのブラウザページへ飛びます");
        engine::TextStyle small{16, {0.75f, 0.85f, 1.0f, 1.0f}, engine::TextAlign::MiddleCenter};
        notes_.setStyle(small);
        // 丰 and ‼ are not in the pixel font: they come from the fallback face.
        notes_.setText("武器クールタイム  移動スピード  幸運\nmove speed  weapon cool time  lucky\n予備の字: 丰‼");
    }
    void onEnable() override {
        // The drawer holds a bare this, so its id is kept for onDisable, which must remove it
        // before the component goes away.
        id_ = engine::Renderer::instance().addOverlayDrawer(0, [this](engine::RenderContext& ctx) { draw(ctx); });
    }
    void onDisable() override { engine::Renderer::instance().removeOverlayDrawer(id_); }

private:
    // Lengths are written for a screen 720 high and scaled by k; each background is drawn before
    // the text on it.
    void draw(engine::RenderContext& ctx) {
        const engine::Vec2i screen = ctx.screenSize();
        const float k = screen.y / 720.0f;
        const engine::Sprite panel = engine::SpriteLibrary::get("ui_panel");
        const engine::RectF jp = renderTestCaptionBox(screen);
        // Mirrors the Japanese box: at 1280 x 720 that one starts at 40 and is 300 wide, so this
        // one starts at 940.
        const engine::RectF en{screen.x - jp.x - jp.w, jp.y, jp.w, jp.h};
        for (const engine::RectF& r : {jp, en}) {
            const float pad = 10 * k;
            ctx.drawSliced(panel, {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad}, Color::white(), 2 * k);
        }
        for (auto* t : {&japanese_, &english_}) t->setFontSize(static_cast<int>(32 * k));
        ctx.drawText(japanese_, jp);
        ctx.drawText(english_, en);
        // A long line fitted into a narrow box, clipped to it.
        const engine::RectF narrow{screen.x * 0.5f - 170 * k, 40 * k, 340 * k, 36 * k};
        ctx.drawRect(narrow, {0, 0, 0, 0.5f});
        // Must be matched by the popClip below, or later drawing would be cut to the narrow box as
        // well.
        ctx.pushClip({static_cast<int>(narrow.x), static_cast<int>(narrow.y), static_cast<int>(narrow.w),
                      static_cast<int>(narrow.h)});
        longLine_.setFontSize(static_cast<int>(48 * k));
        ctx.drawText(longLine_, narrow);
        ctx.popClip();
        notes_.setFontSize(static_cast<int>(16 * k));
        // Measured after the font size is set, because the box is built from the result. The box
        // ends 8 * k short of the right and bottom edges (-20 + 12 across, -16 + 8 down).
        const Vec2 size = notes_.measure();
        const engine::RectF notes{screen.x - size.x - 20 * k, screen.y - size.y - 16 * k, size.x + 12 * k,
                                  size.y + 8 * k};
        ctx.drawRect(notes, {0, 0, 0, 0.6f});
        ctx.drawText(notes_, notes);
    }

    engine::TextBlock japanese_, english_, longLine_, notes_;
    int id_ = 0;
};

engine::SceneObject* spriteAt(const char* name, const char* sprite, Vec3 pos, float scale = 1, int order = 0) {
    auto* o = engine::SceneObject::create(name);
    o->transform().setPosition(pos);
    o->transform().setLocalScale({scale, scale, 1});
    auto* sr = o->addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get(sprite));
    sr->setSortingOrder(order);
    return o;
}

void buildRenderTest(engine::Scene&) {
    engine::Renderer::install();
    // Has to come before the first sprite lookup. A failed bake is logged and the scene is still
    // built.
    if (!engine::SpriteLibrary::isBaked()) {
        std::string error;
        if (!engine::SpriteLibrary::bake(engine::SpriteLibrary::defaultRoot(), &error)) engine::Log::error(error);
    }
    auto* cam = engine::SceneObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<engine::Camera>()->setBackgroundColor(kBackground);
    cam->addComponent<CameraFit>();

    // Ground: 32-pixel tiles under the lower half, behind everything.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 19; ++col)
            spriteAt("Tile", "grass_tile", {-18.0f + col * 2.0f, -7.0f + row * 2.0f, 0}, 1, -10);

    // The probe row: each pair or shape shows one rule.
    auto box = [](const char* name, Vec3 pos, Color c, int order) {
        spriteAt(name, "probe_box", pos, 2, order)->getComponent<engine::SpriteRenderer>()->setColor(c);
    };
    box("SortHigh", {-11.5f, 4, 0}, {0, 0, 1, 1}, 1);  // created first, still on top: higher order
    box("SortLow", {-12.5f, 4, 0}, {1, 0, 0, 1}, 0);
    box("Near", {-8.5f, 4, -1}, {0, 1, 0, 1}, 0);  // smaller z is nearer: on top of the later red
    box("Far", {-7.5f, 4, 0}, {1, 0, 0, 1}, 0);
    box("Tinted", {-4, 4, 0}, {1, 0.5f, 0, 1}, 0);
    // The probe reads this quad's upper left, where the x flip brings the sprite's upper right; in
    // FlipY the sprite's lower left lands there.
    spriteAt("FlipX", "probe_quad", {0, 4, 0}, 3)->getComponent<engine::SpriteRenderer>()->setFlipX(true);
    spriteAt("FlipY", "probe_quad", {4, 4, 0}, 3)->getComponent<engine::SpriteRenderer>()->setFlipY(true);
    // A counter-clockwise quarter turn carries the sprite's lower left to the lower right, where
    // the probe looks; a clockwise one would bring the upper right, which has another colour.
    spriteAt("Turned", "probe_quad", {8, 4, 0}, 3)->transform().setRotation(90);
    box("Under", {12, 4, 0}, {1, 0, 0, 1}, 0);
    box("HalfAlpha", {12, 4, 0}, {0, 0, 1, 0.5f}, 1);

    // Characters on the ground.
    auto* hero = spriteAt("Hero", "hero_0", {-6, -2.5f, 0}, 2, 2);
    auto* label = engine::SceneObject::create("HeroLabel", &hero->transform());
    // The hero's scale of 2 applies to the label too: it sits 2.75 units above the hero's
    // position, and its own 0.5 brings the text back to scale 1.
    label->transform().setLocalPosition({0, 22.0f / 16.0f, 0});
    label->transform().setLocalScale({0.5f, 0.5f, 1});
    auto* text =
        label->addComponent<engine::TextRenderer>("勇者 Hero",
                                                  engine::TextStyle{8, Color::white(), engine::TextAlign::LowerCenter});
    text->setSortingOrder(5);
    spriteAt("HeroFacingLeft", "hero_0", {-3, -2.5f, 0}, 2, 2)->getComponent<engine::SpriteRenderer>()->setFlipX(true);
    spriteAt("Slime", "slime_0", {0, -2.5f, 0}, 2, 2)->addComponent<Wobble>(0.0f, "slime");
    auto* blue = spriteAt("BlueSlime", "slime_blue_0", {3, -2.5f, 0}, 2, 2);
    blue->transform().setRotation(15);
    // With speed 0 the tilt of 15 degrees stays while the frames cycle.
    blue->addComponent<Wobble>(0.0f, "slime_blue");
    spriteAt("BigSlime", "slime_big_0", {7, -2.5f, 0}, 2, 2)
        ->getComponent<engine::SpriteRenderer>()
        ->setColor({1.0f, 0.6f, 0.6f, 1});
    spriteAt("Orb", "orb", {11, -1.5f, 0}, 1, 3)->addComponent<Wobble>(90.0f);

    engine::SceneObject::create("Gems")->addComponent<GemField>();
    engine::SceneObject::create("Captions")->addComponent<CaptionOverlay>();
}

}  // namespace

// Built on the first call and handed out by reference. Each point follows from a position in
// buildRenderTest: the ground point, for example, lies on the tile centred at (-14, -3), above the
// highest possible gem centre.
const std::vector<RenderProbe>& renderTestProbes() {
    static const std::vector<RenderProbe> probes = {
        {"higher sorting order on top", {-12, 4}, {0, 0, 1, 1}},
        {"smaller z on top at equal order", {-8, 4}, {0, 1, 0, 1}},
        {"tint multiplies a white sprite", {-4, 4}, {1, 0.5f, 0, 1}},
        {"flip x swaps left and right", {-0.375f, 4.375f}, {1, 0, 1, 1}},
        {"flip y swaps top and bottom", {3.625f, 4.375f}, {0, 1, 1, 1}},
        {"rotation turns counter-clockwise", {8.375f, 3.625f}, {0, 1, 1, 1}},
        {"alpha blends over what is below", {12, 4}, {0.5f, 0, 0.5f, 1}},
        {"background colour", {0, 1.5f}, kBackground},
        {"instanced copy on top of the ground", {0, -6}, {0x7f / 255.0f, 0xd8 / 255.0f, 1, 1}},
        {"ground tile", {-14.3f, -2.3f}, {0x3e / 255.0f, 0x6b / 255.0f, 0x3a / 255.0f, 1}},
    };
    return probes;
}

// Scales with the height alone: 1920 x 1080 gives k = 1.5 and {60, 36, 450, 105}. The overlay
// draws its caption into this same box.
engine::RectF renderTestCaptionBox(engine::Vec2i screen) {
    const float k = screen.y / 720.0f;
    return {40 * k, 24 * k, 300 * k, 70 * k};
}

void registerRenderTestScenes() { engine::SceneManager::registerScene("TestRender", buildRenderTest); }

}  // namespace Quillbrook::Mirelight
