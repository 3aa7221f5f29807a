#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
#include "support/HeadlessEngine.h"

namespace ui_testing {

// Writes every pointer event it hears as "kind:object".
struct PointerLog : engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void note(const char* kind) { log->push_back(std::string(kind) + ":" + object()->name()); }
    void onPointerEnter(engine::PointerEvent&) override { note("enter"); }
    void onPointerExit(engine::PointerEvent&) override { note("exit"); }
    void onPointerDown(engine::PointerEvent&) override { note("down"); }
    void onPointerUp(engine::PointerEvent&) override { note("up"); }
    void onPointerClick(engine::PointerEvent&) override { note("click"); }
};

// A running engine on an empty scene with a 960 x 540 window, so one UI unit
// is one pixel: a canvas point (x, y) is the window point (480 + x, 270 - y).
// Input is fed by hand and one UI pass is run per step.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LaunchOptions o;
        o.window = {960, 540};
        engine_ = std::make_unique<testing_support::HeadlessEngine>([](engine::Scene&) {}, o);
        engine_->frames(1);
        engine::UIEventSystem::instance().reset();
        engine::Canvas::setSafeAreaInsets(0, 0, 0, 0);
        canvas = engine::UIFactory::canvas("Canvas");
    }
    void TearDown() override {
        engine::UIEventSystem::instance().reset();
        engine::Input::reset();
        engine_.reset();
    }

    static engine::Vec2 screen(engine::Vec2 canvasPoint) { return {480 + canvasPoint.x, 270 - canvasPoint.y}; }
    // One frame of the mouse at a canvas point; then the UI's pointer pass.
    void mouse(engine::Vec2 at, int button = -1) {
        engine::Input::beginFrame();
        engine::Input::setMousePosition(screen(at));
        if (button >= 0) engine::Input::setMouseButton(0, button == 1);
        engine::UIEventSystem::instance().routePointers();
    }
    void press(engine::Vec2 at) { mouse(at, 1); }
    void release(engine::Vec2 at) { mouse(at, 0); }
    void clickAt(engine::Vec2 at) {
        press(at);
        release(at);
    }
    void key(engine::Key k) {
        engine::Input::beginFrame();
        engine::Input::setKey(k, true);
        engine::UIEventSystem::instance().navigate();
        engine::UIEventSystem::instance().submit();
        engine::Input::beginFrame();
        engine::Input::setKey(k, false);
    }

    engine::UIImage* box(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 pos) {
        return engine::UIFactory::image(name, parent, size, pos);
    }
    PointerLog* logOn(engine::SceneObject* o) {
        auto* l = o->addComponent<PointerLog>();
        l->log = &log;
        return l;
    }

    std::unique_ptr<testing_support::HeadlessEngine> engine_;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace ui_testing
