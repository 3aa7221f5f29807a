/*
 * Converts note names to note numbers and note numbers to equal-tempered frequencies, where 12
 * notes double the frequency.
 */
#include "engine/audio/Pitch.h"

#include <cctype>
#include <cmath>

#include "engine/audio/SourceText.h"

namespace engine {

float Pitch::toHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

bool Pitch::parseName(std::string_view name, int& note) {
    // Offsets count from C, where the octave number changes, so A is 9 and not 0.
    static constexpr int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2) return false;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') return false;
    int n = semitone[letter - 'a'];
    std::size_t i = 1;
    // Accidentals add up, and a 'b' after the letter is a flat: "Bb3" gives 11 - 1 + 12 * 4 = 58.
    // A '-' is taken here too, so "C-1" is C flat in octave 1.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b' || name[i] == '+' || name[i] == '-'); ++i)
        n += (name[i] == '#' || name[i] == '+') ? 1 : -1;
    int octave = 0;
    if (i >= name.size() || !SourceText::toInt(name.substr(i), octave) || octave < 0 || octave > 9) return false;
    note = 12 * (octave + 1) + n;
    return true;
}

bool Pitch::parseFrequency(std::string_view text, float& hz) {
    int note = 0;
    if (parseName(text, note)) {
        hz = toHz(static_cast<float>(note));
        return true;
    }
    return SourceText::toFloat(text, hz);
}

}  // namespace engine
