#include "engine/audio/MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Oscillator.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/SoftLimiter.h"

namespace engine {
namespace {
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
constexpr double tailSeconds = 4.0;
// Long echoes take this long to fall below -80 dB; the clip grows by as much.
constexpr double maxLeadSeconds = 8.0;
constexpr int controlRate = 16;  // pitch and pulse width change every 16 samples
// Passes over the whole piece go in runs of this many samples, the caller's
// pause between two runs.
constexpr std::size_t kRun = std::size_t{1} << 14;

using Pause = MusicRenderer::Pause;

template <class Fn>
void inRuns(std::size_t n, const Pause& pause, Fn&& fn) {
    for (std::size_t b = 0; b < n; b += kRun) {
        fn(b, std::min(n, b + kRun));
        if (pause) pause();
    }
}

float adsr(const MusicScore::Instrument& in, float attack, float t) {
    if (t < attack) return t / attack;
    t -= attack;
    if (in.decay <= 0.0f || t >= in.decay) return in.sustain;
    float x = 1.0f - t / in.decay;
    return in.sustain + (1.0f - in.sustain) * x * x;
}

// One-pole low-pass over a block, four samples per step: the filter state
// enters each group of four once, so the CPU is not held up by one long
// chain of dependent multiply-adds.
void lowpass(float* x, int n, float a, float& state) {
    const float c = 1.0f - a, c2 = c * c, c3 = c2 * c, c4 = c2 * c2;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        float u0 = a * x[i];
        float u1 = c * u0 + a * x[i + 1];
        float u2 = c * u1 + a * x[i + 2];
        float u3 = c * u2 + a * x[i + 3];
        x[i] = c * state + u0;
        x[i + 1] = c2 * state + u1;
        x[i + 2] = c3 * state + u2;
        x[i + 3] = c4 * state + u3;
        state = x[i + 3];
    }
    for (; i < n; ++i) x[i] = state += a * (x[i] - state);
}

// Where a note starts (sample) and how long it can be heard (seconds).
struct NoteSpan {
    std::size_t start;
    float held, audible;
};
NoteSpan noteSpan(const MusicScore& score, const MusicScore::Note& n, float rate) {
    const MusicScore::Instrument& in = score.instruments[static_cast<std::size_t>(n.instrument)];
    const double t0 = MusicRenderer::secondsAt(score, n.start);
    const double t1 = MusicRenderer::secondsAt(score, n.start + n.length * n.gate / 8);
    const float held = static_cast<float>(t1 - t0);
    const float attack = std::max(in.attack, 0.001f);
    const float release = std::max(in.release, 0.005f);
    // A percussive note (no sustain) is silent once it has decayed, however
    // long it is written: render only what can be heard.
    const float audible = in.sustain > 0.0f || held < attack + in.decay ? held + release : attack + in.decay;
    return {static_cast<std::size_t>(std::llround(t0 * rate)), held, audible};
}

// Renders the note `shift` samples later than the score places it.
void renderNote(const MusicScore& score, const MusicScore::Note& n, std::uint32_t seed, float rate, float volume,
                std::size_t shift, std::vector<float>& out, const Pause& pause) {
    const MusicScore::Instrument& in = score.instruments[static_cast<std::size_t>(n.instrument)];
    const NoteSpan span = noteSpan(score, n, rate);
    const float held = span.held;
    const float attack = std::max(in.attack, 0.001f);
    const float release = std::max(in.release, 0.005f);
    const std::size_t start = span.start + shift;
    const std::size_t count = static_cast<std::size_t>(span.audible * rate);
    if (start >= out.size()) return;
    const std::size_t end = std::min(out.size(), start + count);

    const bool noise = in.wave == Waveform::Noise || in.wave == Waveform::Metal;
    float base = in.frequency > 0.0f ? in.frequency : Pitch::toHz(static_cast<float>(n.pitch));
    if (noise && in.frequency <= 0.0f) base *= 8.0f;  // noise played by notes: clock above the pitch
    const float levelAtOff = adsr(in, attack, held);
    const float gain = volume * in.volume * n.velocity * (in.detune != 0.0f ? 0.6f : 1.0f);
    const float detune = std::exp2(in.detune / 1200.0f);
    const float lpA = in.lowpass > 0 ? 1.0f - std::exp(-twoPi * in.lowpass / rate) : 1.0f;
    const float maxHz = noise ? rate : rate * 0.45f;

    Oscillator a(in.wave, seed), b(in.wave, seed ^ 0x5bd1e995u);
    float lp = 0.0f;
    float wave[controlRate], second[controlRate];
    auto envelope = [&](float t) {
        return t < held ? adsr(in, attack, t) : std::max(0.0f, levelAtOff * (1.0f - (t - held) / release));
    };
    // Pitch, pulse width and level move at the control rate; the level is
    // interpolated across each block so it never steps.
    for (std::size_t i = 0; start + i < end; i += controlRate) {
        const int n = static_cast<int>(std::min<std::size_t>(controlRate, end - start - i));
        const float t = static_cast<float>(i) / rate;
        float semis = 0.0f;
        if (in.sweep != 0.0f && t < in.sweepTime) {
            float x = 1.0f - t / in.sweepTime;
            semis += in.sweep * x * x;
        }
        if (in.vibrato > 0.0f && t > in.vibratoDelay) {
            float fadeIn = std::min(1.0f, (t - in.vibratoDelay) / 0.15f);
            semis += in.vibrato * fadeIn * std::sin(twoPi * in.vibratoRate * (t - in.vibratoDelay));
        }
        const float hz = std::clamp(semis != 0.0f ? base * std::exp2(semis / 12.0f) : base, 1.0f, maxHz);
        const float duty = in.pwm > 0.0f ? in.duty + in.pwm * std::sin(twoPi * in.pwmRate * t) : in.duty;
        a.render(wave, n, hz, duty, rate);
        if (in.detune != 0.0f) {
            b.render(second, n, hz * detune, duty, rate);
            for (int k = 0; k < n; ++k) wave[k] += second[k];
        }
        const float env = envelope(t);
        const float envStep = (envelope(static_cast<float>(i + controlRate) / rate) - env) / controlRate;
        if (lpA < 1.0f) lowpass(wave, n, lpA, lp);
        float* dst = out.data() + start + i;
        for (int k = 0; k < n; ++k) dst[k] += wave[k] * (env + envStep * static_cast<float>(k)) * gain;
        if (pause && (i + controlRate) % kRun == 0) pause();
    }
    if (pause) pause();
}

void echo(std::vector<float>& buf, std::size_t delay, float feedback, float mix, const Pause& pause) {
    if (delay == 0 || delay >= buf.size()) return;
    // wet[n] = dry[n - d] + feedback * wet[n - d]; kept in a separate line.
    std::vector<float> wet(buf.size(), 0.0f);
    const float* dry = buf.data();
    float* w = wet.data();
    inRuns(buf.size() - delay, pause, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b + delay; i < e + delay; ++i) w[i] = dry[i - delay] + feedback * w[i - delay];
    });
    float* out = buf.data();
    inRuns(buf.size(), pause, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) out[i] += mix * w[i];
    });
}
}  // namespace

double MusicRenderer::secondsAt(const MusicScore& score, std::int64_t tick) {
    const double beats = static_cast<double>(tick) / MusicScore::ticksPerQuarter;
    double whole = std::floor(beats);
    double p = beats - whole;
    if (score.swing != 0.5f) {
        const double s = score.swing;
        p = p < 0.5 ? p * (s / 0.5) : s + (p - 0.5) * ((1.0 - s) / 0.5);
    }
    return (whole + p) * 60.0 / score.tempo;
}

namespace {
// How long after a point in the piece the notes begun before it can still
// be heard, echoes included (down to -80 dB), at most `limit` seconds.
double ringSeconds(const MusicScore& score, float rate, double limit) {
    double ring = 0.0;
    for (const auto& ch : score.channels) {
        double longest = 0.0;
        for (const auto& n : ch.notes) longest = std::max<double>(longest, noteSpan(score, n, rate).audible);
        if (ch.echoBeats > 0.0f && ch.echoMix > 0.0f) {
            const double delay = ch.echoBeats * 60.0 / score.tempo;
            const double fb = std::clamp<double>(ch.echoFeedback, 1e-3, 0.999);
            longest += delay * (1.0 + std::log(1e-4 / ch.echoMix) / std::log(fb));
        }
        ring = std::max(ring, longest);
    }
    return std::min(ring, limit);
}
}  // namespace

MusicRenderer::Result MusicRenderer::render(const MusicScore& score, int sampleRate, const Pause& pause) {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 48000);
    const std::size_t length = static_cast<std::size_t>(std::llround(secondsAt(score, score.length) * rate));
    const std::size_t loopStart =
        static_cast<std::size_t>(std::llround(secondsAt(score, (score.loopBar - 1) * score.ticksPerBar()) * rate));
    const std::size_t loopLength = length - loopStart;
    // The clip plays the piece once and then `lead` samples of its second
    // pass, and loops back to `lead` samples into the loop: by then what rang
    // on from before the loop (the intro, or the end of the previous pass)
    // has died away on both sides of the jump, so the jump lands on the very
    // sound that playing on would give.
    const std::size_t lead =
        std::min(loopLength, static_cast<std::size_t>(ringSeconds(score, rate, maxLeadSeconds) * rate));
    const std::size_t clipLength = length + lead;
    const std::size_t total = clipLength + static_cast<std::size_t>(tailSeconds * rate);

    std::vector<float> mix(total, 0.0f), channel;
    for (std::size_t ci = 0; ci < score.channels.size(); ++ci) {
        const auto& ch = score.channels[ci];
        // Only a channel with an echo needs its own buffer; the others are
        // rendered straight into the mix.
        const bool own = ch.echoBeats > 0.0f;
        if (own) channel.assign(total, 0.0f);
        for (std::size_t ni = 0; ni < ch.notes.size(); ++ni) {
            const auto& note = ch.notes[ni];
            std::uint32_t seed = score.seed * 1000003u + static_cast<std::uint32_t>(ci) * 7919u +
                                 static_cast<std::uint32_t>(ni) * 31u + 1u;
            auto& out = own ? channel : mix;
            const float volume = own ? 1.0f : ch.volume;
            renderNote(score, note, seed, rate, volume, 0, out, pause);
            // The second pass, note for note the same (noise seeds too).
            const std::size_t at = noteSpan(score, note, rate).start;
            if (at >= loopStart && at < loopStart + lead)
                renderNote(score, note, seed, rate, volume, loopLength, out, pause);
        }
        if (!own) continue;
        echo(channel, static_cast<std::size_t>(ch.echoBeats * 60.0 / score.tempo * rate), ch.echoFeedback, ch.echoMix,
             pause);
        const float volume = ch.volume;  // a local, so the loop is not reloading it
        float* dst = mix.data();
        const float* src = channel.data();
        inRuns(total, pause, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) dst[i] += src[i] * volume;
        });
    }
    // What rings past the clip's end is already in it one pass earlier.
    mix.resize(clipLength);

    float* m = mix.data();
    if (!std::isnan(score.levelDb)) {
        double sum = 0.0;
        inRuns(mix.size(), pause, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) sum += static_cast<double>(m[i]) * m[i];
        });
        double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, mix.size())));
        if (rms > 0.0) {
            float scale = static_cast<float>(std::pow(10.0, score.levelDb / 20.0) / rms);
            inRuns(mix.size(), pause, [&](std::size_t b, std::size_t e) {
                for (std::size_t i = b; i < e; ++i) m[i] *= scale;
            });
        }
    }
    // A mix written too hot is rounded off rather than clipped.
    float peak = 0.0f;
    inRuns(mix.size(), pause, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) peak = std::max(peak, std::fabs(m[i]));
    });
    if (peak > 0.95f)
        inRuns(mix.size(), pause, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) m[i] = SoftLimiter::softClip(m[i]);
        });
    return {std::move(mix), loopStart + lead};
}

}  // namespace engine
