#include "engine/core/BuildScope.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
int g_depth = 0;
std::vector<Ref<Component>> g_queue;
}  // namespace

BuildScope::BuildScope() { ++g_depth; }

BuildScope::~BuildScope() {
    if (--g_depth > 0) return;
    // Waking may build more (a component that copies a template in awake):
    // keep draining until nothing new is waiting.
    while (!g_queue.empty()) {
        auto batch = std::move(g_queue);
        g_queue.clear();
        ++g_depth;
        for (auto& c : batch)
            if (c && c->object()->activeInHierarchy()) SceneObjectAccess::awake(c.get());
        --g_depth;
        for (auto& c : batch)
            if (c) SceneObjectAccess::enable(c.get());
    }
}

bool BuildScope::building() { return g_depth > 0; }
void BuildScope::queue(Component* component) { g_queue.emplace_back(component); }

}  // namespace engine
