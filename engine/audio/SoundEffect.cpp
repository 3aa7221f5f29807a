/*
 * Renders each layer in turn into one shared mono buffer, then scales the finished sum once by its
 * peak. Within a layer, every sample gets its pitch and envelope from the elapsed time, while the
 * oscillator and filters carry their state from one sample to the next.
 */
#include "engine/audio/SoundEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

void renderLayer(const SoundEffect::Layer& L, std::uint32_t seed, float rate, std::vector<float>& out) {
    const float attack = std::max(L.attack, 0.001f);  // never start with a click
    const float total = attack + L.sustain + L.decay;
    const std::size_t start = static_cast<std::size_t>(L.delay * rate);
    const std::size_t count = static_cast<std::size_t>(total * rate);
    // The buffer only grows, so a short layer never cuts off a longer one mixed in before it.
    if (out.size() < start + count) out.resize(start + count, 0.0f);

    Oscillator osc(L.wave, seed);
    // A coefficient of 1 lets the low-pass copy its input; 0 makes the high-pass step be skipped.
    const float lpA = L.lowpass > 0 ? 1.0f - std::exp(-twoPi * L.lowpass / rate) : 1.0f;
    const float hpA = L.highpass > 0 ? 1.0f - std::exp(-twoPi * L.highpass / rate) : 0.0f;
    float lp = 0.0f, hpLow = 0.0f;
    const float nyquistish = L.wave == Waveform::Noise || L.wave == Waveform::Metal ? rate : rate * 0.45f;

    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Slide is a speed, so this is distance over time: slide 12 and slideAccel 24 give 6 + 3 =
        // 9 semitones at 0.5 s.
        float semis = L.slide * t + 0.5f * L.slideAccel * t * t;
        if (L.vibrato > 0) semis += L.vibrato * std::sin(twoPi * L.vibratoRate * t);
        if (L.arpStep > 0 && !L.arp.empty()) {
            // The last offset holds once the list runs out: three offsets at 0.1 s each stay on
            // the third from 0.2 s on.
            std::size_t step = std::min(static_cast<std::size_t>(t / L.arpStep), L.arp.size() - 1);
            semis += L.arp[step];
        }
        const float hz = std::clamp(L.frequency * std::exp2(semis / 12.0f), 1.0f, nyquistish);

        float env;
        if (t < attack) {
            env = t / attack;
        } else if (t < attack + L.sustain) {
            // Punch 0.5 starts the sustain at 1.5 and falls linearly to 1. A zero sustain never
            // gets here, so the division is sound.
            env = 1.0f + L.punch * (1.0f - (t - attack) / L.sustain);
        } else {
            float x = L.decay > 0 ? (t - attack - L.sustain) / L.decay : 1.0f;
            env = (1.0f - x) * (1.0f - x);  // a natural-sounding fade
        }
        // Starts at full level and dips to 1 - tremolo halfway through each wobble.
        if (L.tremolo > 0) env *= 1.0f - L.tremolo * 0.5f * (1.0f - std::cos(twoPi * L.tremoloRate * t));

        float s = osc.next(hz, L.duty + L.dutySlide * t, rate);
        lp += lpA * (s - lp);
        s = lp;
        if (hpA > 0) {
            // The high-pass is what remains after subtracting a low-passed copy.
            hpLow += hpA * (s - hpLow);
            s -= hpLow;
        }
        out[start + i] += s * env * L.volume;
    }
}
}  // namespace

std::vector<float> SoundEffect::render(int sampleRate) const {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 48000);
    std::vector<float> out;
    // The index enters the seed so that layers do not all start from the same one.
    for (std::size_t i = 0; i < layers.size(); ++i)
        renderLayer(layers[i], seed * 7919u + static_cast<std::uint32_t>(i) * 104729u + 1u, rate, out);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    float scale = 1.0f;
    // A target of -20 dB with peak 0.5 gives 0.1 / 0.5 = 0.2. Silence keeps scale 1, avoiding a
    // division by zero.
    if (!std::isnan(peakDb) && peak > 0.0f) scale = std::pow(10.0f, peakDb / 20.0f) / peak;
    else if (peak > 0.99f) scale = 0.99f / peak;  // written too hot: never past full scale
    if (scale != 1.0f)
        for (float& s : out) s *= scale;
    return out;
}

}  // namespace engine
