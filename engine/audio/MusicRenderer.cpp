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
constexpr int controlRate = 16;  // pitch and pulse width change every 16 samples

float adsr(const MusicScore::Instrument& in, float attack, float t) {
    if (t < attack) return t / attack;
    t -= attack;
    if (in.decay <= 0.0f || t >= in.decay) return in.sustain;
    float x = 1.0f - t / in.decay;
    return in.sustain + (1.0f - in.sustain) * x * x;
}

void renderNote(const MusicScore& score, const MusicScore::Note& n, std::uint32_t seed, float rate,
                std::vector<float>& out) {
    const MusicScore::Instrument& in = score.instruments[static_cast<std::size_t>(n.instrument)];
    const double t0 = MusicRenderer::secondsAt(score, n.start);
    const double t1 = MusicRenderer::secondsAt(score, n.start + n.length * n.gate / 8);
    const float held = static_cast<float>(t1 - t0);
    const float attack = std::max(in.attack, 0.001f);
    const float release = std::max(in.release, 0.005f);
    const std::size_t start = static_cast<std::size_t>(std::llround(t0 * rate));
    const std::size_t count = static_cast<std::size_t>((held + release) * rate);
    if (start >= out.size()) return;
    const std::size_t end = std::min(out.size(), start + count);

    const bool noise = in.wave == Waveform::Noise || in.wave == Waveform::Metal;
    float base = in.frequency > 0.0f ? in.frequency : Pitch::toHz(static_cast<float>(n.pitch));
    if (noise && in.frequency <= 0.0f) base *= 8.0f;  // noise played by notes: clock above the pitch
    const float levelAtOff = adsr(in, attack, held);
    const float gain = in.volume * n.velocity * (in.detune != 0.0f ? 0.6f : 1.0f);
    const float detune = std::exp2(in.detune / 1200.0f);
    const float lpA = in.lowpass > 0 ? 1.0f - std::exp(-twoPi * in.lowpass / rate) : 1.0f;
    const float maxHz = noise ? rate : rate * 0.45f;

    Oscillator a(in.wave, seed), b(in.wave, seed ^ 0x5bd1e995u);
    float hz = base, duty = in.duty, lp = 0.0f;
    for (std::size_t i = 0; start + i < end; ++i) {
        const float t = static_cast<float>(i) / rate;
        if (i % controlRate == 0) {
            float semis = 0.0f;
            if (in.sweep != 0.0f && t < in.sweepTime) {
                float x = 1.0f - t / in.sweepTime;
                semis += in.sweep * x * x;
            }
            if (in.vibrato > 0.0f && t > in.vibratoDelay) {
                float fadeIn = std::min(1.0f, (t - in.vibratoDelay) / 0.15f);
                semis += in.vibrato * fadeIn * std::sin(twoPi * in.vibratoRate * (t - in.vibratoDelay));
            }
            hz = std::clamp(semis != 0.0f ? base * std::exp2(semis / 12.0f) : base, 1.0f, maxHz);
            duty = in.pwm > 0.0f ? in.duty + in.pwm * std::sin(twoPi * in.pwmRate * t) : in.duty;
        }
        float env = t < held ? adsr(in, attack, t) : levelAtOff * (1.0f - (t - held) / release);
        float s = a.next(hz, duty, rate);
        if (in.detune != 0.0f) s += b.next(hz * detune, duty, rate);
        lp += lpA * (s - lp);
        out[start + i] += lp * env * gain;
    }
}

void echo(std::vector<float>& buf, std::size_t delay, float feedback, float mix) {
    if (delay == 0 || delay >= buf.size()) return;
    // wet[n] = dry[n - d] + feedback * wet[n - d]; kept in a separate line.
    std::vector<float> wet(buf.size(), 0.0f);
    for (std::size_t i = delay; i < buf.size(); ++i) wet[i] = buf[i - delay] + feedback * wet[i - delay];
    for (std::size_t i = 0; i < buf.size(); ++i) buf[i] += mix * wet[i];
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

MusicRenderer::Result MusicRenderer::render(const MusicScore& score, int sampleRate) {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 48000);
    const std::size_t length = static_cast<std::size_t>(std::llround(secondsAt(score, score.length) * rate));
    const std::size_t loopStart = static_cast<std::size_t>(
        std::llround(secondsAt(score, (score.loopBar - 1) * score.ticksPerBar()) * rate));
    const std::size_t total = length + static_cast<std::size_t>(tailSeconds * rate);

    std::vector<float> mix(total, 0.0f), channel(total);
    for (std::size_t ci = 0; ci < score.channels.size(); ++ci) {
        const auto& ch = score.channels[ci];
        std::fill(channel.begin(), channel.end(), 0.0f);
        for (std::size_t ni = 0; ni < ch.notes.size(); ++ni) {
            std::uint32_t seed = score.seed * 1000003u + static_cast<std::uint32_t>(ci) * 7919u +
                                 static_cast<std::uint32_t>(ni) * 31u + 1u;
            renderNote(score, ch.notes[ni], seed, rate, channel);
        }
        if (ch.echoBeats > 0.0f)
            echo(channel, static_cast<std::size_t>(ch.echoBeats * 60.0 / score.tempo * rate), ch.echoFeedback,
                 ch.echoMix);
        for (std::size_t i = 0; i < total; ++i) mix[i] += channel[i] * ch.volume;
    }

    // Fold what rings past the end onto the loop start.
    const std::size_t loopLength = length - loopStart;
    for (std::size_t i = length; i < total; ++i) mix[loopStart + (i - length) % loopLength] += mix[i];
    mix.resize(length);

    if (!std::isnan(score.levelDb)) {
        double sum = 0.0;
        for (float s : mix) sum += static_cast<double>(s) * s;
        double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, mix.size())));
        if (rms > 0.0) {
            float scale = static_cast<float>(std::pow(10.0, score.levelDb / 20.0) / rms);
            for (float& s : mix) s *= scale;
        }
    }
    // A mix written too hot is rounded off rather than clipped.
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    if (peak > 0.95f)
        for (float& s : mix) s = SoftLimiter::softClip(s);
    return {std::move(mix), loopStart};
}

}  // namespace engine
