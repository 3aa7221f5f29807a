#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

enum class Waveform { Square, Pulse, Triangle, Saw, Sine, Noise, Metal };

// One chip-style tone generator for the synthesisers. Pulse and saw are
// band-limited (polyBLEP) so high notes do not alias into hiss. Noise is a
// 15-bit shift register clocked at the given frequency ("metal" is its short,
// periodic mode with a ringing, metallic colour). Deterministic from its seed.
class Oscillator {
public:
    explicit Oscillator(Waveform wave = Waveform::Square, std::uint32_t seed = 1);

    // Next sample for frequency `hz` at `sampleRate`; `duty` is the pulse width
    // (square always uses one half).
    float next(float hz, float duty, float sampleRate);
    // The same for `count` samples at a fixed frequency and width (faster).
    void render(float* out, int count, float hz, float duty, float sampleRate);

    static bool parse(std::string_view name, Waveform& out);
    static const char* name(Waveform wave);

private:
    void clockNoise();

    Waveform wave_;
    double phase_ = 0.0;
    std::uint32_t lfsr_;
    float held_ = 1.0f;
};

}  // namespace engine
