#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Shows and hides the performance overlay's panel in every play scene: off
// unless the game was started with --perf-overlay, flipped by F3. The choice
// holds across scene changes.
class PerformanceOverlay : public engine::Behaviour {
public:
    static bool s_visible;
    engine::SceneObject* m_panel = nullptr;

protected:
    void awake() override;
    // Every frame: F3 flips the choice; the panel follows it.
    void update() override;
    void onDestroy() override;

private:
    void apply();
};

}  // namespace Quillbrook::Mirelight
