#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace testing_support {

// Records a steered run as an input script: Z tapped every 20 frames from
// frame 30 and, every third frame, the stick set to the direction steer()
// gives (rounded to 0.05; a line only when it changes). `lines` are the
// script's lines, in the input script format.
class ScriptRecorder : public engine::EngineSystem {
public:
    std::vector<std::string> lines;
    int order() const override { return -100000; }
    void beginFrame() override {
        const int64_t f = engine::Time::frameCount();
        if (f >= 30 && (f - 30) % 20 == 0) key(f, true);
        if (f >= 32 && (f - 32) % 20 == 0) key(f, false);
        if (f % 3 != 0) return;
        std::optional<engine::Vec2> dir = steer(f);
        if (!dir) return;
        float len = std::hypot(dir->x, dir->y);
        engine::Vec2 v = len > 1e-4f ? engine::Vec2{dir->x / len, dir->y / len} : engine::Vec2{};
        v = {std::round(v.x * 20) / 20, std::round(v.y * 20) / 20};
        if (v.x != last_.x) axis(f, "Horizontal", v.x);
        if (v.y != last_.y) axis(f, "Vertical", v.y);
        last_ = v;
    }
    // The Z taps going on after the recorded run, up to frame `end` (lines only).
    void tapsUntil(int64_t from, int64_t end) {
        for (int64_t f = from; f < end; ++f) {
            if (f >= 30 && (f - 30) % 20 == 0) lines.push_back(std::to_string(f) + " key Z down");
            if (f >= 32 && (f - 32) % 20 == 0) lines.push_back(std::to_string(f) + " key Z up");
        }
    }

protected:
    // Where the character goes now (any length; zero stands still), or
    // nothing to leave the stick as it is.
    virtual std::optional<engine::Vec2> steer(int64_t frame) = 0;

private:
    void key(int64_t f, bool down) {
        engine::Input::setKey(engine::Key::Z, down);
        lines.push_back(std::to_string(f) + " key Z " + (down ? "down" : "up"));
    }
    void axis(int64_t f, const char* name, float v) {
        engine::Input::setScriptAxis(name, v);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%lld axis %s %.2f", static_cast<long long>(f), name, v);
        lines.push_back(buf);
    }
    engine::Vec2 last_{2, 2};
};

}  // namespace testing_support
