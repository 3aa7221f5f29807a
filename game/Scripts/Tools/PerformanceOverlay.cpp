#include "Tools/PerformanceOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"

namespace Quillbrook::Mirelight {

bool PerformanceOverlay::s_visible = false;

namespace {
// The title plays a stage behind itself, so two overlays can be up at once:
// only the oldest reads the key, or one press would flip the choice twice.
std::vector<PerformanceOverlay*>& overlays() {
    static std::vector<PerformanceOverlay*> list;
    return list;
}
}  // namespace

void PerformanceOverlay::awake() {
    overlays().push_back(this);
    apply();
}

void PerformanceOverlay::onDestroy() {
    auto& list = overlays();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void PerformanceOverlay::update() {
    if (!overlays().empty() && overlays().front() == this && engine::Input::getKeyDown(engine::Key::F3))
        s_visible = !s_visible;
    apply();
}

void PerformanceOverlay::apply() {
    if (m_panel && m_panel->activeSelf() != s_visible) m_panel->setActive(s_visible);
}

}  // namespace Quillbrook::Mirelight
