/*
 * Fills numbered placeholders in one pass from left to right and turns floats into text. Argument
 * text goes straight to the result, so braces inside an argument are not read as placeholders.
 */
#include "Data/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/NumberText.h"

std::string CompositeFormat::format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = text.find('}', i);
            std::string_view inner =
                close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
            // The number must fill the whole brace: "{ 0}" or "{0:x}" does not count, and then
            // just the '{' is copied and the scan goes on behind it.
            size_t n = 0;
            auto r = std::from_chars(inner.data(), inner.data() + inner.size(), n);
            if (!inner.empty() && r.ec == std::errc{} && r.ptr == inner.data() + inner.size() && n < args.size()) {
                out += args[n];
                i = close;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::string CompositeFormat::shortest(float v) { return engine::shortestFloatText(v); }

std::string CompositeFormat::oneDecimal(float v) {
    // Rounding before printing settles the ties: 0.25 scales to 2.5, rounds to 3 and prints as
    // 0.3.
    double scaled = std::round(static_cast<double>(v) * 10.0);  // std::round: halves away from zero
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", scaled / 10.0);
    std::string s = buf;
    // -0.04 rounds to negative zero, which would print with its sign.
    if (s == "-0.0") s = "0.0";
    return s;
}
