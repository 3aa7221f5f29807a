#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/Oscillator.h"

namespace engine {

// A piece of music ready to render: instruments, and per channel a list of
// timed notes. Built from the `.mml` text by MusicParser. Time is counted in
// ticks, 96 to the quarter note.
struct MusicScore {
    static constexpr int ticksPerQuarter = 96;

    struct Instrument {
        std::string name;
        Waveform wave = Waveform::Square;
        float duty = 0.5f;
        float attack = 0.005f;  // seconds
        float decay = 0.1f;     // seconds from full level to the sustain level
        float sustain = 0.7f;   // level 0 .. 1 held while the note is down
        float release = 0.05f;  // seconds after the note ends
        float volume = 1.0f;
        float vibrato = 0.0f;        // semitones
        float vibratoRate = 5.5f;    // Hz
        float vibratoDelay = 0.15f;  // seconds before the vibrato comes in
        float sweep = 0.0f;          // the note starts this many semitones off ...
        float sweepTime = 0.05f;     // ... and glides to its pitch in this time
        float frequency = 0.0f;      // fixed pitch in Hz (drums); 0 = the note's
        float pwm = 0.0f;            // pulse-width wobble depth
        float pwmRate = 0.0f;        // Hz
        float detune = 0.0f;         // cents of a second, detuned oscillator
        float lowpass = 0.0f;        // one-pole cut-off in Hz, 0 = off
    };

    struct Note {
        std::int64_t start = 0;   // ticks
        std::int64_t length = 0;  // ticks the note is held (before the gate)
        int gate = 8;             // eighths of the length that sound
        int pitch = 60;           // note number (ignored for fixed-pitch instruments)
        float velocity = 1.0f;
        int instrument = 0;
    };

    struct Channel {
        std::string name;
        int line = 0;  // where it was declared
        float volume = 1.0f;
        float echoBeats = 0.0f;  // delay time; 0 = no echo
        float echoFeedback = 0.3f;
        float echoMix = 0.3f;
        std::vector<Note> notes;
        std::int64_t length = 0;  // ticks
    };

    float tempo = 120.0f;  // quarter notes per minute
    int beatsPerBar = 4;
    float swing = 0.5f;                                       // share of a beat the first eighth takes (0.5 = straight)
    int loopBar = 1;                                          // 1-based bar the loop returns to
    float levelDb = std::numeric_limits<float>::quiet_NaN();  // RMS target, NaN = as written
    std::uint32_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<Channel> channels;
    std::int64_t length = 0;  // ticks, the same for every channel

    std::int64_t ticksPerBar() const { return static_cast<std::int64_t>(beatsPerBar) * ticksPerQuarter; }
};

}  // namespace engine
