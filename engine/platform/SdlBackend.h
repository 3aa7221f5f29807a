/*
 * Ties the window, the input translator and the frame clock together behind the Backend interface;
 * the first two are protected because the browser backend derives from this class.
 */
#pragma once
#include <cstdint>

#include "engine/platform/Backend.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

// The desktop (and phone) backend: a real window, OS events, the real clock.
class SdlBackend : public Backend {
public:
    bool init(const LaunchOptions& options, std::string* error) override;
    void shutdown() override;
    void pollEvents() override;
    double frameSeconds() override;
    void limitFrame(int targetFps) override;
    // Makes the next frameSeconds return 1/60 s, so a long pause does not reach the game as one
    // huge step.
    void restartClock() override { started_ = false; }
    Vec2i windowSize() const override { return window_.size(); }
    SDL_Window* window() const override { return window_.handle(); }
    bool isHeadless() const override { return false; }

protected:
    SdlWindow window_;
    SdlInput input_;

private:
    uint64_t lastFrame_ = 0;
    uint64_t frameStart_ = 0;
    bool started_ = false;
};

}  // namespace engine
