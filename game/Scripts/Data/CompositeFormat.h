#pragma once
#include <string>
#include <string_view>
#include <vector>

// Composite format texts as the item descriptions are authored: "{0}" and "{1}"
// take the arguments, "{{" and "}}" stand for single braces. A placeholder
// whose number has no argument, or a lone brace, is kept as written rather
// than failing, so a slip in a description never breaks a window.
class CompositeFormat {
public:
    static std::string format(std::string_view text, const std::vector<std::string>& args);
    // A float the way the game prints a single-precision value: the shortest
    // text that reads back as the same float ("10", "2.5", "0.1").
    static std::string shortest(float v);
    // One decimal, halves away from zero ("0.0" custom format).
    static std::string oneDecimal(float v);
};
