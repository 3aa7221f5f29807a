/*
 * Produces samples for seven waveforms from a phase that runs from 0 to 1 per cycle, either one at
 * a time or in blocks at a fixed pitch. Both ways start from the same stored phase and leave it
 * where the next call continues, so they can be mixed without a jump. The noise waveforms use that
 * phase as a clock counter for a shift register instead, and hold the register's last output bit
 * between clocks.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
// Smooths a step at phase 0 over one sample either side.
float polyBlep(float t, float dt) {
    // The correction runs from -1 to 0 just after the step and from 0 to 1 just before it. With dt
    // 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25. A dt of 0 takes neither branch, so nothing
    // divides by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

Oscillator::Oscillator(Waveform wave, std::uint32_t seed) : wave_(wave) {
    // Any seed maps to a non-zero register state.
    lfsr_ = (seed * 2654435761u) & 0x7FFFu;
    // An all-zero register would feed back only zeros and never leave that state.
    if (lfsr_ == 0) lfsr_ = 1;
}

// Bit 0 XOR the tap bit re-enters at bit 14 as the register shifts right. State 1 becomes 0x4000,
// whose low bit is 0, so the output is -1.
void Oscillator::clockNoise() {
    const int tap = wave_ == Waveform::Metal ? 6 : 1;
    std::uint32_t bit = (lfsr_ ^ (lfsr_ >> tap)) & 1u;
    lfsr_ = (lfsr_ >> 1) | (bit << 14);
    held_ = (lfsr_ & 1u) ? 1.0f : -1.0f;
}

float Oscillator::next(float hz, float duty, float sampleRate) {
    // At most half a cycle per sample, so a single subtraction is enough to wrap the phase.
    const float dt = std::clamp(hz / sampleRate, 0.0f, 0.5f);
    const float t = static_cast<float>(phase_);
    float out = 0.0f;
    switch (wave_) {
    case Waveform::Square: duty = 0.5f; [[fallthrough]];
    case Waveform::Pulse: {
        duty = std::clamp(duty, 0.02f, 0.98f);
        out = t < duty ? 1.0f : -1.0f;
        out += polyBlep(t, dt);
        // Shifts the falling edge at `duty` to phase 0, where polyBlep expects a step; it is
        // subtracted because this edge goes down.
        float t2 = t + 1.0f - duty;
        if (t2 >= 1.0f) t2 -= 1.0f;
        out -= polyBlep(t2, dt);
        // At duty 0.25 the mean is -0.5; removing it gives levels 1.5 and -0.5, which average
        // zero.
        out -= 2.0f * duty - 1.0f;  // keep narrow pulses centred
        break;
    }
    case Waveform::Triangle: out = 2.0f * std::fabs(2.0f * t - 1.0f) - 1.0f; break;
    case Waveform::Saw: out = 2.0f * t - 1.0f - polyBlep(t, dt); break;
    case Waveform::Sine: out = std::sin(2.0f * std::numbers::pi_v<float> * t); break;
    case Waveform::Noise:
    case Waveform::Metal: {
        // The register may clock several times per sample at high rates.
        double clocks = static_cast<double>(hz) / sampleRate;
        // Uses the unclamped ratio: 96000 Hz at a rate of 48000 clocks twice per sample, 24000 Hz
        // every second sample.
        phase_ += clocks;
        while (phase_ >= 1.0) {
            phase_ -= 1.0;
            clockNoise();
        }
        return held_;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

void Oscillator::render(float* out, int count, float hz, float duty, float sampleRate) {
    const float dt = std::clamp(hz / sampleRate, 0.0f, 0.5f);
    float t = static_cast<float>(phase_);
    switch (wave_) {
    case Waveform::Square: duty = 0.5f; [[fallthrough]];
    case Waveform::Pulse: {
        duty = std::clamp(duty, 0.02f, 0.98f);
        const float dc = 2.0f * duty - 1.0f;
        for (int i = 0; i < count; ++i) {
            float v = (t < duty ? 1.0f : -1.0f) + polyBlep(t, dt);
            float t2 = t + 1.0f - duty;
            if (t2 >= 1.0f) t2 -= 1.0f;
            out[i] = v - polyBlep(t2, dt) - dc;
            t += dt;
            if (t >= 1.0f) t -= 1.0f;
        }
        break;
    }
    case Waveform::Triangle:
        for (int i = 0; i < count; ++i) {
            out[i] = 2.0f * std::fabs(2.0f * t - 1.0f) - 1.0f;
            t += dt;
            if (t >= 1.0f) t -= 1.0f;
        }
        break;
    case Waveform::Saw:
        for (int i = 0; i < count; ++i) {
            out[i] = 2.0f * t - 1.0f - polyBlep(t, dt);
            t += dt;
            if (t >= 1.0f) t -= 1.0f;
        }
        break;
    case Waveform::Sine:
        for (int i = 0; i < count; ++i) {
            out[i] = std::sin(2.0f * std::numbers::pi_v<float> * t);
            t += dt;
            if (t >= 1.0f) t -= 1.0f;
        }
        break;
    case Waveform::Noise:
    case Waveform::Metal:
        for (int i = 0; i < count; ++i) out[i] = next(hz, duty, sampleRate);
        // next() has already advanced phase_; storing the old t below would rewind it.
        return;
    }
    phase_ = t;
}

bool Oscillator::parse(std::string_view name, Waveform& out) {
    static constexpr std::pair<std::string_view, Waveform> table[] = {
        {"square", Waveform::Square}, {"pulse", Waveform::Pulse}, {"triangle", Waveform::Triangle},
        {"saw", Waveform::Saw},       {"sine", Waveform::Sine},   {"noise", Waveform::Noise},
        {"metal", Waveform::Metal},
    };
    // Matching is exact and case-sensitive; `out` keeps its value when no name fits.
    for (auto& [n, w] : table)
        if (n == name) {
            out = w;
            return true;
        }
    return false;
}

const char* Oscillator::name(Waveform wave) {
    switch (wave) {
    case Waveform::Square: return "square";
    case Waveform::Pulse: return "pulse";
    case Waveform::Triangle: return "triangle";
    case Waveform::Saw: return "saw";
    case Waveform::Sine: return "sine";
    case Waveform::Noise: return "noise";
    case Waveform::Metal: return "metal";
    }
    return "?";
}

}  // namespace engine
