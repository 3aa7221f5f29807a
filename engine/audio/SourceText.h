#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Line handling shared by the sound source parsers. A `#` starts a comment
// at the start of a line or after white space (so a sharp like `c#` in a
// melody stays part of the note).
class SourceText {
public:
    struct Line {
        int number = 0;    // 1-based
        std::string text;  // without the comment, trimmed
        std::vector<std::string> words;
    };

    // Non-empty lines only.
    static std::vector<Line> split(std::string_view text);
    static std::vector<std::string> words(std::string_view text);

    // Whole-string conversions: "1.5x" is not a number.
    static bool toFloat(std::string_view text, float& out);
    static bool toInt(std::string_view text, int& out);
};

}  // namespace engine
