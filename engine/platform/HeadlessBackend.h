#pragma once
#include "engine/platform/Backend.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

// A run without a display or sound card: a fixed frame time of exactly
// 1 / target frame rate, input only from the script. When drawing is wanted
// (a screenshot), a hidden window is opened through SDL's offscreen driver.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(bool wantWindow) : wantWindow_(wantWindow) {}
    bool init(const LaunchOptions& options, std::string* error) override;
    void shutdown() override;
    void pollEvents() override;
    double frameSeconds() override;
    void limitFrame(int) override {}
    Vec2i windowSize() const override { return window_.handle() ? window_.size() : size_; }
    SDL_Window* window() const override { return window_.handle(); }
    bool isHeadless() const override { return true; }

private:
    bool wantWindow_;
    bool videoStarted_ = false;
    Vec2i size_{1280, 720};
    SdlWindow window_;
};

}  // namespace engine
