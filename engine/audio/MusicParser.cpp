/*
 * Reads a music source line by line into a score, then turns each channel's notes into timed
 * events. The first phase handles directives and merely collects note text and patterns; the
 * second runs the sequencer per channel once all lines are known, then checks that lengths agree
 * and that the loop point lies inside the music. Instruments, kits and channels must be declared
 * above the lines that name them, whereas note text is resolved late and can use patterns and
 * instruments defined further down. The first error ends parsing.
 */
#include "engine/audio/MusicParser.h"

#include <cctype>
#include <map>

#include "engine/audio/MmlSequencer.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/SourceText.h"

namespace engine {
namespace {
using Instrument = MusicScore::Instrument;

// Ties a setting's name to a float member through a pointer to member, so one loop can parse,
// range-check and store all of these settings.
struct NumberKey {
    const char* name;
    float Instrument::*field;
    float min, max;
};

// Both limits are inclusive. A new float setting needs just a row here; "freq" is handled apart
// because it also accepts note names.
constexpr NumberKey instrumentKeys[] = {
    {"duty", &Instrument::duty, 0.02f, 0.98f},
    {"attack", &Instrument::attack, 0.0f, 5.0f},
    {"decay", &Instrument::decay, 0.0f, 10.0f},
    {"sustain", &Instrument::sustain, 0.0f, 1.0f},
    {"release", &Instrument::release, 0.0f, 5.0f},
    {"volume", &Instrument::volume, 0.0f, 4.0f},
    {"vibrato", &Instrument::vibrato, 0.0f, 12.0f},
    {"vibrato_rate", &Instrument::vibratoRate, 0.0f, 50.0f},
    {"vibrato_delay", &Instrument::vibratoDelay, 0.0f, 5.0f},
    {"sweep", &Instrument::sweep, -96.0f, 96.0f},
    {"sweep_time", &Instrument::sweepTime, 0.0f, 5.0f},
    {"pwm", &Instrument::pwm, 0.0f, 0.45f},
    {"pwm_rate", &Instrument::pwmRate, 0.0f, 50.0f},
    {"detune", &Instrument::detune, -100.0f, 100.0f},
    {"lowpass", &Instrument::lowpass, 0.0f, 24000.0f},
};

// Accepts the same characters that the sequencer reads after '@' and '$', so a name that passes
// here can be referred to from note text.
bool isName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The text of a line after its first `n` words.
std::string after(const std::string& text, int n) {
    // Keeps the whitespace before the next word: skipping 2 words of "define riff c4 d" leaves "
    // c4 d". With fewer words than asked for, the result is empty.
    std::size_t i = 0;
    for (int w = 0; w < n; ++w) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    }
    return text.substr(i);
}

// Used for error messages. With four quarters to the bar, a length of 10.5 quarters reads "2 bars
// 2.5 beats".
std::string barsText(std::int64_t ticks, std::int64_t perBar) {
    std::string s = std::to_string(ticks / perBar) + " bars";
    std::int64_t rest = ticks % perBar;
    if (rest) {
        double beats = static_cast<double>(rest) / MusicScore::ticksPerQuarter;
        std::string b = std::to_string(beats);
        b.erase(b.find_last_not_of('0') + 1);
        if (b.back() == '.') b.pop_back();
        s += " " + b + " beats";
    }
    return s;
}
}  // namespace

bool MusicParser::parse(std::string_view text, const std::string& file, MusicScore& out, SynthError& error) {
    // Earlier contents are dropped first. On failure `out` keeps whatever was parsed up to that
    // point, so use it only when the result is true.
    out = MusicScore{};
    auto fail = [&](int line, std::string message) {
        error = SynthError{file, line, std::move(message)};
        return false;
    };
    std::map<std::string, MmlSequencer::Chunk> patterns;
    std::map<std::string, std::map<char, int>> kits;
    // Kept in step with out.channels: the same index gives a channel's instrument or kit name and
    // its note lines.
    struct ChannelSource {
        std::string source;
        std::vector<MmlSequencer::Chunk> chunks;
    };
    std::vector<ChannelSource> sources;
    // Remembered for checks that can run only after the last line has been read.
    int loopLine = 0, lastLine = 0;

    // Returns an index, or -1 if there is none. Kits and notes store these indexes, so instruments
    // may be appended but not reordered or removed.
    auto findInstrument = [&](const std::string& name) {
        for (std::size_t i = 0; i < out.instruments.size(); ++i)
            if (out.instruments[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // Instruments, kits and patterns share one set of names. A channel line gives a bare name that
    // may be an instrument or a kit, so a clash would make it ambiguous. Channel names are checked
    // separately and may repeat one of these.
    auto nameTaken = [&](const std::string& name) {
        return findInstrument(name) >= 0 || kits.count(name) || patterns.count(name);
    };

    for (const auto& line : SourceText::split(text)) {
        lastLine = line.number;
        const auto& w = line.words;
        const std::string& key = w[0];
        // The message prints the limits as whole numbers, so pass whole limits.
        auto single = [&](float lo, float hi, float& v) -> bool {
            if (w.size() != 2) return fail(line.number, "'" + key + "' takes one value");
            if (!SourceText::toFloat(w[1], v)) return fail(line.number, "'" + w[1] + "' is not a number");
            if (v < lo || v > hi)
                return fail(line.number, key + " must be in " + std::to_string(static_cast<int>(lo)) + " .. " +
                                             std::to_string(static_cast<int>(hi)));
            return true;
        };

        // A line of notes: "lead: c4 d" adds to channel lead. The colon must end the first word,
        // so "lead:c4" is treated as a directive and rejected. Testing this before the directives
        // lets a channel share a directive's name.
        if (key.size() > 1 && key.back() == ':') {
            std::string name = key.substr(0, key.size() - 1);
            std::size_t ci = 0;
            while (ci < out.channels.size() && out.channels[ci].name != name) ++ci;
            if (ci == out.channels.size())
                return fail(line.number, "unknown channel '" + name + "' (declare it with 'channel')");
            // Each line is kept as its own chunk with its number, in file order, so a channel can
            // be spread over many lines and interleaved with others.
            sources[ci].chunks.push_back({after(line.text, 1), line.number});
            continue;
        }
        float v = 0.0f;
        if (key == "tempo") {
            if (!single(30, 300, v)) return false;
            out.tempo = v;
        } else if (key == "meter") {
            if (!single(1, 16, v)) return false;
            out.beatsPerBar = static_cast<int>(v);
            // The cast drops any fraction, so comparing back finds it: 3.5 becomes 3 and is
            // refused.
            if (static_cast<float>(out.beatsPerBar) != v)
                return fail(line.number, "meter must be a whole number of beats");
        } else if (key == "swing") {
            // Checked by hand because the shared helper would print these limits as "0 .. 0".
            if (w.size() != 2 || !SourceText::toFloat(w[1], v) || v < 0.5f || v > 0.75f)
                return fail(line.number, "swing must be a number in 0.5 .. 0.75");
            out.swing = v;
        } else if (key == "loop") {
            if (!single(1, 10000, v)) return false;
            out.loopBar = static_cast<int>(v);
            if (static_cast<float>(out.loopBar) != v) return fail(line.number, "loop must be a whole bar number");
            // The bar can't be compared with the length yet, as no notes have been timed.
            loopLine = line.number;
        } else if (key == "level") {
            if (!single(-40, -3, v)) return false;
            out.levelDb = v;
        } else if (key == "seed") {
            int s;
            if (w.size() != 2 || !SourceText::toInt(w[1], s) || s < 0)
                return fail(line.number, "seed must be a whole number >= 0");
            out.seed = static_cast<std::uint32_t>(s);
        } else if (key == "instrument") {
            if (w.size() < 3) return fail(line.number, "usage: instrument NAME WAVE [key=value ...]");
            if (!isName(w[1])) return fail(line.number, "'" + w[1] + "' is not a valid name");
            if (nameTaken(w[1])) return fail(line.number, "'" + w[1] + "' is already defined");
            Instrument inst;
            inst.name = w[1];
            if (!Oscillator::parse(w[2], inst.wave))
                return fail(line.number,
                            "unknown wave '" + w[2] + "' (square, pulse, triangle, saw, sine, noise, metal)");
            for (std::size_t i = 3; i < w.size(); ++i) {
                // Splits at the first '='. An empty key or an empty value, as in "=5" or "duty=",
                // is an error.
                auto eq = w[i].find('=');
                if (eq == std::string::npos || eq == 0 || eq + 1 == w[i].size())
                    return fail(line.number, "'" + w[i] + "' is not key=value");
                std::string k = w[i].substr(0, eq), val = w[i].substr(eq + 1);
                if (k == "freq") {
                    if (!Pitch::parseFrequency(val, inst.frequency) || inst.frequency < 1.0f ||
                        inst.frequency > 48000.0f)
                        return fail(line.number, "'" + val + "' is not a frequency (Hz, or a note like A4)");
                    continue;
                }
                const NumberKey* found = nullptr;
                for (const auto& nk : instrumentKeys)
                    if (k == nk.name) found = &nk;
                if (!found) return fail(line.number, "unknown instrument setting '" + k + "'");
                float x;
                if (!SourceText::toFloat(val, x)) return fail(line.number, "'" + val + "' is not a number");
                if (x < found->min || x > found->max) return fail(line.number, k + " is out of range");
                // If a setting is given twice, the later value wins.
                inst.*(found->field) = x;
            }
            out.instruments.push_back(inst);
        } else if (key == "kit") {
            if (w.size() < 3) return fail(line.number, "usage: kit NAME letter=instrument ...");
            if (!isName(w[1])) return fail(line.number, "'" + w[1] + "' is not a valid name");
            if (nameTaken(w[1])) return fail(line.number, "'" + w[1] + "' is already defined");
            std::map<char, int> kit;
            for (std::size_t i = 2; i < w.size(); ++i) {
                // Needs a lowercase letter, '=' and at least one more character, as in "k=kick".
                // Lowercase matters because the sequencer lowers letters before looking them up.
                if (w[i].size() < 3 || w[i][1] != '=' || !std::islower(static_cast<unsigned char>(w[i][0])))
                    return fail(line.number, "'" + w[i] + "' is not letter=instrument");
                char letter = w[i][0];
                // Such a drum could never sound, since the sequencer treats these letters as
                // commands even in a drum channel.
                if (MmlSequencer::isCommandLetter(letter))
                    return fail(line.number, std::string("'") + letter + "' is a command letter (r o l v q t)");
                int inst = findInstrument(w[i].substr(2));
                if (inst < 0) return fail(line.number, "unknown instrument '" + w[i].substr(2) + "'");
                kit[letter] = inst;
            }
            kits[w[1]] = kit;
        } else if (key == "define") {
            if (w.size() < 3) return fail(line.number, "usage: define NAME notes...");
            if (!isName(w[1])) return fail(line.number, "'" + w[1] + "' is not a valid name");
            if (nameTaken(w[1])) return fail(line.number, "'" + w[1] + "' is already defined");
            // Stored as raw text and read only when a channel uses it. Patterns can therefore
            // refer to later ones, and a mistake in a pattern that no channel uses is not
            // reported.
            patterns[w[1]] = {after(line.text, 2), line.number};
        } else if (key == "channel") {
            if (w.size() < 3) return fail(line.number, "usage: channel NAME INSTRUMENT-OR-KIT [key=value ...]");
            if (!isName(w[1])) return fail(line.number, "'" + w[1] + "' is not a valid name");
            for (const auto& c : out.channels)
                if (c.name == w[1]) return fail(line.number, "channel '" + w[1] + "' is already declared");
            if (findInstrument(w[2]) < 0 && !kits.count(w[2]))
                return fail(line.number, "unknown instrument or kit '" + w[2] + "'");
            MusicScore::Channel ch;
            ch.name = w[1];
            // Kept so that a length mismatch found after timing can point to the declaration.
            ch.line = line.number;
            for (std::size_t i = 3; i < w.size(); ++i) {
                auto eq = w[i].find('=');
                float x;
                if (eq == std::string::npos || !SourceText::toFloat(w[i].substr(eq + 1), x))
                    return fail(line.number, "'" + w[i] + "' is not key=number");
                std::string k = w[i].substr(0, eq);
                // Ranges are part of each test, so a known key with a bad value falls to the last
                // branch, which is why its message covers both cases.
                if (k == "volume" && x >= 0 && x <= 4) ch.volume = x;
                else if (k == "echo" && x >= 0 && x <= 4) ch.echoBeats = x;
                else if (k == "echo_feedback" && x >= 0 && x <= 0.9f) ch.echoFeedback = x;
                else if (k == "echo_mix" && x >= 0 && x <= 1) ch.echoMix = x;
                else return fail(line.number, "unknown or out-of-range channel setting '" + w[i] + "'");
            }
            // These two pushes belong together; adding to one list alone would pair later channels
            // with the wrong notes.
            out.channels.push_back(ch);
            sources.push_back({w[2], {}});
        } else {
            return fail(line.number, "unknown directive '" + key + "'");
        }
    }

    if (out.channels.empty()) return fail(lastLine, "no channels: the music plays nothing");
    for (std::size_t ci = 0; ci < out.channels.size(); ++ci) {
        // Points into the patterns, kits and instruments, which no longer change at this stage.
        // The bar length is also final here, so a meter line below the notes still counts.
        MmlSequencer::Context ctx;
        ctx.patterns = &patterns;
        ctx.instruments = &out.instruments;
        ctx.ticksPerBar = out.ticksPerBar();
        // The name was checked at declaration, so if it is not a kit, the instrument lookup finds
        // it.
        auto kit = kits.find(sources[ci].source);
        if (kit != kits.end()) ctx.kit = &kit->second;
        else ctx.instrument = findInstrument(sources[ci].source);
        MmlSequencer::Failure f;
        if (!MmlSequencer::run(sources[ci].chunks, ctx, out.channels[ci], f)) return fail(f.line, f.message);
    }
    // Lengths must match to the tick, or the channels would drift apart when the music loops. A
    // shorter part has to be filled up with rests.
    const auto& first = out.channels.front();
    for (const auto& c : out.channels)
        if (c.length != first.length)
            return fail(c.line, "channel '" + c.name + "' lasts " + barsText(c.length, out.ticksPerBar()) + " but '" +
                                    first.name + "' lasts " + barsText(first.length, out.ticksPerBar()));
    out.length = first.length;
    // Must come before the loop check: with a length of 0 even loop bar 1 would fail there, with a
    // misleading message.
    if (out.length == 0) return fail(lastLine, "the music has no notes");
    // Bars count from 1, so bar n starts after n - 1 bars. In 8 bars of music, loop 8 starts at 7
    // bars and passes, while loop 9 starts at the end and is refused.
    if ((out.loopBar - 1) * out.ticksPerBar() >= out.length)
        return fail(loopLine, "loop bar " + std::to_string(out.loopBar) + " is past the end (the music lasts " +
                                  barsText(out.length, out.ticksPerBar()) + ")");
    return true;
}

}  // namespace engine
