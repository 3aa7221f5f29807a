/*
 * Keeps named reset functions in a vector, so that they run in order of registration and a name
 * can be looked up again.
 */
#include "engine/core/StartReset.h"

#include <utility>

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> r;
    return r;
}
}  // namespace

void StartReset::add(const std::string& name, std::function<void()> reset) {
    for (auto& [n, fn] : resets())
        if (n == name) {
            // Replaced in place, so the name keeps its turn in the order.
            fn = std::move(reset);
            return;
        }
    resets().emplace_back(name, std::move(reset));
}

void StartReset::runAll() {
    // Additions and replacements made during the run take effect at the next runAll.
    auto copy = resets();  // a reset may register another
    for (auto& [name, fn] : copy)
        if (fn) fn();
}

std::vector<std::string> StartReset::names() {
    std::vector<std::string> out;
    for (auto& [name, fn] : resets()) out.push_back(name);
    return out;
}

}  // namespace engine
