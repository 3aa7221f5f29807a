/*
 * Fills a SoundEffect from text in one pass over the lines that SourceText splits out. The first
 * word of a line picks the branch: `peak` and `seed` set the whole effect, `layer` opens a layer,
 * and other known keys write to the newest layer. Values are checked before they are stored, and
 * the first failure ends the parse. Checks that need the whole text, such as a layer's total
 * length, come after the loop.
 */
#include "engine/audio/SoundEffectParser.h"

#include <vector>

#include "engine/audio/Pitch.h"
#include "engine/audio/SourceText.h"

namespace engine {
namespace {
using Layer = SoundEffect::Layer;

// Ties a key to the Layer member it sets and the inclusive range it accepts. A new plain number
// setting needs just a row in the table below.
struct NumberKey {
    const char* name;
    float Layer::*field;
    float min, max;
};

constexpr NumberKey numberKeys[] = {
    {"duty", &Layer::duty, 0.02f, 0.98f},         {"duty_slide", &Layer::dutySlide, -10.0f, 10.0f},
    {"slide", &Layer::slide, -400.0f, 400.0f},    {"slide_accel", &Layer::slideAccel, -4000.0f, 4000.0f},
    {"vibrato", &Layer::vibrato, 0.0f, 24.0f},    {"vibrato_rate", &Layer::vibratoRate, 0.0f, 100.0f},
    {"attack", &Layer::attack, 0.0f, 10.0f},      {"sustain", &Layer::sustain, 0.0f, 10.0f},
    {"decay", &Layer::decay, 0.0f, 10.0f},        {"punch", &Layer::punch, 0.0f, 4.0f},
    {"delay", &Layer::delay, 0.0f, 10.0f},        {"volume", &Layer::volume, 0.0f, 4.0f},
    {"lowpass", &Layer::lowpass, 0.0f, 24000.0f}, {"highpass", &Layer::highpass, 0.0f, 24000.0f},
    {"tremolo", &Layer::tremolo, 0.0f, 1.0f},     {"tremolo_rate", &Layer::tremoloRate, 0.0f, 100.0f},
};

// Formats limits for error messages without trailing zeros: 0.020000 becomes "0.02". Stripping
// stops at the decimal point, so 24000.000000 becomes "24000" and keeps its own zeros.
std::string range(float lo, float hi) {
    auto f = [](float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return f(lo) + " .. " + f(hi);
}
}  // namespace

bool SoundEffectParser::parse(std::string_view text, const std::string& file, SoundEffect& out, SynthError& error) {
    // Starts from defaults, so nothing of an earlier effect remains. After a failure `out` holds
    // whatever was read up to the bad line.
    out = SoundEffect{};
    // Returns false so that callers can report and leave in one statement.
    auto fail = [&](int line, std::string message) {
        error = SynthError{file, line, std::move(message)};
        return false;
    };
    int lastLine = 0;
    // Kept in step with out.layers: wherever a layer is added, its line is added too, since the
    // final check uses the same index for both.
    std::vector<int> layerLines;  // where each layer begins, for errors about it
    for (const auto& line : SourceText::split(text)) {
        lastLine = line.number;
        // split() drops lines without content, so there is a first word.
        const std::string& key = line.words[0];
        const std::size_t values = line.words.size() - 1;
        // Reports the error itself when the count is wrong; a caller that gets null just returns
        // false.
        auto one = [&]() -> const std::string* {
            if (values == 1) return &line.words[1];
            fail(line.number, "'" + key + "' takes one value, got " + std::to_string(values));
            return nullptr;
        };
        auto number = [&](float& v) -> bool {
            const std::string* w = one();
            if (!w) return false;
            if (!SourceText::toFloat(*w, v)) return fail(line.number, "'" + *w + "' is not a number");
            return true;
        };

        if (key == "layer") {
            if (values != 0) return fail(line.number, "'layer' takes no value");
            out.layers.emplace_back();
            layerLines.push_back(line.number);
            continue;
        }
        if (key == "peak") {
            float v;
            if (!number(v)) return false;
            if (v < -60.0f || v > 0.0f) return fail(line.number, "peak must be in -60 .. 0 dBFS");
            out.peakDb = v;
            continue;
        }
        if (key == "seed") {
            const std::string* w = one();
            int v;
            if (!w) return false;
            // Read as a signed int, so the largest seed is 2147483647.
            if (!SourceText::toInt(*w, v) || v < 0) return fail(line.number, "seed must be a whole number >= 0");
            out.seed = static_cast<std::uint32_t>(v);
            continue;
        }

        // Everything else describes the current layer.
        auto layer = [&]() -> Layer& {
            if (out.layers.empty()) {
                out.layers.emplace_back();
                layerLines.push_back(line.number);
            }
            return out.layers.back();
        };
        if (key == "wave") {
            const std::string* w = one();
            if (!w) return false;
            Waveform wave;
            if (!Oscillator::parse(*w, wave))
                return fail(line.number,
                            "unknown wave '" + *w + "' (square, pulse, triangle, saw, sine, noise, metal)");
            layer().wave = wave;
            continue;
        }
        if (key == "freq") {
            const std::string* w = one();
            if (!w) return false;
            float hz;
            // The order matters: hz is set only if the conversion succeeds, so the range tests
            // must come after it. "A4" arrives here as 440.
            if (!Pitch::parseFrequency(*w, hz) || hz < 1.0f || hz > 48000.0f)
                return fail(line.number, "'" + *w + "' is not a frequency (Hz in 1 .. 48000, or a note like A4)");
            layer().frequency = hz;
            continue;
        }
        if (key == "arp") {
            // In "arp 0.05 0 4 7" the first value is the step time and the offsets start at word
            // 2. A later `arp` line in the same layer replaces the whole list.
            if (values < 2) return fail(line.number, "'arp' takes a step time and at least one offset");
            float step;
            if (!SourceText::toFloat(line.words[1], step) || step <= 0.0f || step > 10.0f)
                return fail(line.number, "arp step must be a time in seconds above 0");
            std::vector<float> offsets;
            for (std::size_t i = 2; i < line.words.size(); ++i) {
                float o;
                if (!SourceText::toFloat(line.words[i], o) || o < -48.0f || o > 48.0f)
                    return fail(line.number, "arp offset '" + line.words[i] + "' must be semitones in -48 .. 48");
                offsets.push_back(o);
            }
            layer().arpStep = step;
            layer().arp = std::move(offsets);
            continue;
        }
        bool known = false;
        for (const auto& k : numberKeys) {
            if (key != k.name) continue;
            known = true;
            float v;
            if (!number(v)) return false;
            if (v < k.min || v > k.max) return fail(line.number, key + " must be in " + range(k.min, k.max));
            // The member pointer selects the field, so one loop serves all the plain number keys.
            // A repeated key overwrites the earlier value.
            layer().*(k.field) = v;
        }
        if (!known) return fail(line.number, "unknown key '" + key + "'");
    }
    // lastLine is the last line with content, or 0 for a text that has none.
    if (out.layers.empty()) return fail(lastLine, "no sound: the file has no layer");
    // Checked at the end because attack, sustain and decay may each be 0 and come in any order;
    // only their sum matters. The error points to the line that opened the layer.
    for (std::size_t i = 0; i < out.layers.size(); ++i)
        if (out.layers[i].length() <= 0.0f)
            return fail(layerLines[i], "this layer has no length (attack + sustain + decay is 0)");
    return true;
}

}  // namespace engine
