#pragma once
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

namespace testing_support {

// Device events given at the start of a coming frame, where the platform's
// events go, so every reader of the frame sees them as a real press would be
// seen. Registered with the running engine for its lifetime.
class InputFeed : public engine::EngineSystem {
public:
    InputFeed() { engine::Engine::addSystem(this); }
    ~InputFeed() override { engine::Engine::removeSystem(this); }
    int order() const override { return -100000; }
    void beginFrame() override {
        auto now = std::move(next_);
        next_.clear();
        for (auto& e : now) e();
    }

    // Down in the coming frame, up in the one after (two frames run).
    void tapKey(engine::Key key) {
        tap([key](bool down) { engine::Input::setKey(key, down); });
    }
    // The primary button at a window point.
    void click(engine::Vec2 at) {
        next_.push_back([at] { engine::Input::setMousePosition(at); });
        tap([](bool down) { engine::Input::setMouseButton(0, down); });
    }
    void rightClick() {
        tap([](bool down) { engine::Input::setMouseButton(1, down); });
    }
    // Events of the coming frame only; the caller runs the frames.
    void onNextFrame(std::function<void()> e) { next_.push_back(std::move(e)); }

private:
    void tap(const std::function<void(bool)>& set) {
        next_.push_back([set] { set(true); });
        engine::Engine::runFrames(1);
        next_.push_back([set] { set(false); });
        engine::Engine::runFrames(1);
    }
    std::vector<std::function<void()>> next_;
};

}  // namespace testing_support
