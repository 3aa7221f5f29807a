#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UIText;
}

namespace Quillbrook::Mirelight {

// Developer overlay text: the frame rate averaged since the last refresh,
// the heap's figures, the live enemies and the pooled objects, refreshed
// every Interval seconds of game time. It needs the run manager of its
// scene for the last two (0 without one). Its last text goes into the run
// report (section "perfOverlay").
class PerformanceMeasure : public engine::Behaviour {
public:
    static PerformanceMeasure* Instance;  // kept for the tooling; never set

    engine::UIText* m_tmp = nullptr;
    float Interval = 0.3f;
    float _time_cnt = 0;  // sum of the per-frame rates since the last refresh
    int _frames = 0;      // frames in that sum
    float _time_mn = 0;   // seconds to the next refresh
    float _fps = 0;       // the last averaged rate
    int refreshCount = 0;

    // The six-line text for these figures.
    static std::string Format(float fps, uint64_t allocated, uint64_t reservedFree, uint64_t reserved, int enemies,
                              int objects);

protected:
    void awake() override;
    // Shown again: measures afresh and refreshes on its first frame.
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void refresh();
};

}  // namespace Quillbrook::Mirelight
