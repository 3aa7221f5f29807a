#pragma once
#include <string_view>

namespace engine {

// Note numbers (60 = middle C, 69 = A4 = 440 Hz) and note names ("A4",
// "C#5", "Bb3") for the sound sources.
class Pitch {
public:
    static float toHz(float note);
    // Note name → note number; false when it is not one.
    static bool parseName(std::string_view name, int& note);
    // A frequency written either in Hz ("440") or as a note name ("A4").
    static bool parseFrequency(std::string_view text, float& hz);
};

}  // namespace engine
