/*
 * Averages the frame rate over short intervals and writes it to a text element with memory and
 * object figures. update gathers per-frame rates in _time_cnt and _frames, and when _time_mn runs
 * out it stores the mean in _fps, clears the sums and calls refresh. The "perfOverlay" report
 * section, open from awake to onDestroy, reads the same text and rate.
 */
#include "Tools/PerformanceMeasure.h"

#include <cstdio>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "engine/core/Application.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

PerformanceMeasure* PerformanceMeasure::Instance = nullptr;

namespace {
// Whole kilobytes, then megabytes with the fraction.
float megabytes(uint64_t bytes) { return static_cast<float>(bytes / 1024) / 1024.0f; }
}  // namespace

// The division to whole kilobytes comes first: 1,572,864 bytes become 1536 KB, printed as 1.5 MB.
std::string PerformanceMeasure::Format(float fps, uint64_t allocated, uint64_t reservedFree, uint64_t reserved,
                                       int enemies, int objects) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "FPS: %.1f\nUSED: %.1f MB\nUNUSED: %.1f MB\nTOTAL : %.1f MB\nENEMY : %d\nOBJ : %d",
                  static_cast<double>(fps), static_cast<double>(megabytes(allocated)),
                  static_cast<double>(megabytes(reservedFree)), static_cast<double>(megabytes(reserved)), enemies,
                  objects);
    return buf;
}

void PerformanceMeasure::awake() {
    if (!m_tmp) m_tmp = object()->getComponent<engine::UIText>();
    engine::Report::setProvider("perfOverlay", [this] {
        return nlohmann::json{{"text", m_tmp ? m_tmp->text() : std::string()},
                              {"fps", _fps},
                              {"refreshes", refreshCount}};
    });
}

void PerformanceMeasure::onEnable() {
    // _fps is not cleared: if the first frame after enabling is a paused one, the refresh shows
    // the earlier rate.
    _time_mn = 0;
    _time_cnt = 0;
    _frames = 0;
}

void PerformanceMeasure::onDestroy() { engine::Report::removeProvider("perfOverlay"); }

void PerformanceMeasure::update() {
    const float dt = engine::Time::deltaTime();
    _time_mn -= dt;
    // A paused frame has no rate (0 / 0): it stays out of the average, so the
    // first refresh after a pause shows the rate of the frames that ran.
    if (dt > 0) {
        // The frame time is scaled by the game speed, so the scale is divided back out: at half
        // speed and 60 frames a second, 0.5 / 0.00833 still gives 60.
        _time_cnt += engine::Time::timeScale() / dt;
        _frames += 1;
    }
    if (_time_mn > 0) return;
    _time_mn = Interval;
    // Nothing measurable since the last refresh: the last valid rate stands.
    if (_frames > 0) _fps = _time_cnt / static_cast<float>(_frames);
    _time_cnt = 0;
    _frames = 0;
    refresh();
}

void PerformanceMeasure::refresh() {
    ++refreshCount;
    int enemies = 0, objects = 0;
    if (const GameManager* gm = GameManager::instance) {
        enemies = gm->enemyCount;
        if (gm->pool)
            for (const auto& list : gm->pool->pools) objects += static_cast<int>(list.size());
    }
    const engine::MemoryFigures m = engine::Application::memory();
    if (m_tmp) m_tmp->setText(Format(_fps, m.allocated, m.reservedFree, m.reserved, enemies, objects));
}

}  // namespace Quillbrook::Mirelight
