#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITargets.h"

namespace testing_support {

// The rules a phone screen keeps, read off what is drawn now: every control
// a finger presses at least 48 x 48 CSS pixels, every text at least 12 CSS
// pixels high and fitting its box, and neither outside the safe area (the
// window's own edges on a desktop). `fingerRules` off checks only the
// places and the fits (a desktop with a mouse).
inline std::vector<std::string> screenIssues(bool fingerRules = true) {
    std::vector<std::string> out;
    const float d = engine::Canvas::pixelDensity();
    const engine::RectF safe = engine::Canvas::safeArea();
    auto inside = [&](const nlohmann::json& r) {
        const float x = r[0], y = r[1], w = r[2], h = r[3], slack = 1.5f;
        return x >= safe.x - slack && y >= safe.y - slack && x + w <= safe.x + safe.w + slack &&
               y + h <= safe.y + safe.h + slack;
    };
    auto css = [&](const nlohmann::json& r) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0fx%.0f css at %.0f,%.0f", r[2].get<float>() / d, r[3].get<float>() / d,
                      r[0].get<float>() / d, r[1].get<float>() / d);
        return std::string(buf);
    };
    // What a list has scrolled out of its view is neither seen nor pressed;
    // what shows of the rest must lie inside.
    for (const auto& t : engine::UITargets::describe()) {
        const auto& r = t["rect"];
        const auto& seen = t["visibleRect"];
        if (!t["visible"].get<bool>()) continue;
        const std::string name = t["name"];
        if (fingerRules && (r[2].get<float>() / d < 47.5f || r[3].get<float>() / d < 47.5f))
            out.push_back("target " + name + " is " + css(r));
        if (!inside(seen)) out.push_back("target " + name + " leaves the safe area: " + css(seen));
    }
    for (const auto& t : engine::UITargets::texts()) {
        if (!t["visible"].get<bool>()) continue;
        const std::string what = "text " + t["name"].get<std::string>() + " \"" + t["text"].get<std::string>() + "\"";
        const float px = t["fontPx"].get<float>() / d;
        if (fingerRules && px < 11.5f) out.push_back(what + " is " + std::to_string(px) + " css px high");
        if (!t["fits"].get<bool>()) out.push_back(what + " does not fit its box");
        if (!inside(t["visibleRect"])) out.push_back(what + " leaves the safe area: " + css(t["visibleRect"]));
    }
    return out;
}

inline std::string joinIssues(const std::vector<std::string>& issues) {
    std::string s;
    for (const auto& i : issues) s += "\n  " + i;
    return s;
}

}  // namespace testing_support
