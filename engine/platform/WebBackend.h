#pragma once
#ifdef __EMSCRIPTEN__
#include <cstdint>

#include "engine/platform/SdlBackend.h"

namespace engine {

// The browser backend: SDL's window is the page's canvas, sized by the page
// (its CSS box times the device pixel ratio). On top of the desktop backend
// it keeps the UI out of the page's safe-area insets, maps browser game pads
// of the standard layout, copies every save to the browser's storage and
// passes that storage's failures to the log, and never sleeps (the page's
// animation frames pace the loop).
class WebBackend : public SdlBackend {
public:
    bool init(const LaunchOptions& options, std::string* error) override;
    void shutdown() override;
    void pollEvents() override;
    void limitFrame(int) override {}

private:
    void updateSafeArea();
    Vec2i lastSize_{-1, -1};
    uint64_t lastSafeAreaLook_ = 0;
    int persistListener_ = 0;
    int storageErrorsSeen_ = 0;
};

}  // namespace engine
#endif
