#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/Oscillator.h"

namespace engine {

// A sound effect as a parameter set: one or more layers, each a tone or
// noise with an envelope, pitch movement and simple filters, mixed together.
// Written as text in `.sfx` files (see SoundEffectParser); rendering is
// deterministic for a given seed.
class SoundEffect {
public:
    struct Layer {
        Waveform wave = Waveform::Square;
        float duty = 0.5f;         // pulse width
        float dutySlide = 0.0f;    // pulse width change per second
        float frequency = 440.0f;  // Hz at the start (noise: register clock)
        float slide = 0.0f;        // semitones per second
        float slideAccel = 0.0f;   // semitones per second²
        float vibrato = 0.0f;      // depth in semitones
        float vibratoRate = 6.0f;  // Hz
        float arpStep = 0.0f;      // seconds per arpeggio step
        std::vector<float> arp;    // semitone offsets, one per step
        float attack = 0.005f;     // seconds
        float sustain = 0.05f;
        float decay = 0.1f;
        float punch = 0.0f;  // extra level at the start of the sustain
        float delay = 0.0f;  // layer starts this late
        float volume = 1.0f;
        float lowpass = 0.0f;  // one-pole cut-off in Hz, 0 = off
        float highpass = 0.0f;
        float tremolo = 0.0f;  // 0 .. 1 depth of a level wobble
        float tremoloRate = 8.0f;

        float length() const { return attack + sustain + decay; }
    };

    std::vector<Layer> layers;
    // Peak level the rendered sound is scaled to, in dBFS (NaN = as written).
    float peakDb = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t seed = 1;

    // Mono samples at `sampleRate`.
    std::vector<float> render(int sampleRate) const;
};

}  // namespace engine
