#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Numbers in text by the rules of std::from_chars / std::to_chars for float.
// Some standard libraries (the browser build's) lack the floating-point
// forms; there the C library does the work behind the same rules, in the
// "C" locale the game never leaves. The portable forms are public so the
// desktop tests hold them to the standard ones.

// A whole decimal number of text: no spaces, no leading '+', no hex.
inline bool parseFloatTextPortable(std::string_view s, float& out) {
    if (s.empty() || s.front() == '+' || s.find_first_of(" \t\n\r\f\vxXpP") != std::string_view::npos) return false;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    // Too large, or too small to be anything but zero; a tiny (subnormal)
    // value also raises the flag, yet it is a number.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return false;
    out = v;
    return true;
}

// The shortest text that reads back as exactly v: the fewest significant
// digits that do, written plain or with an exponent, whichever is shorter
// (plain on a tie).
inline std::string shortestFloatTextPortable(float v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char sci[48], plain[400];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
        if (std::strtof(sci, nullptr) == v) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
    int exponent = std::atoi(std::strchr(sci, 'e') + 1);
    int decimals = digits - 1 - exponent;
    std::snprintf(plain, sizeof plain, "%.*f", decimals > 0 ? decimals : 0, static_cast<double>(v));
    return std::string(std::strlen(plain) <= std::strlen(sci) ? plain : sci);
}

inline bool parseFloatText(std::string_view s, float& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
#else
    return parseFloatTextPortable(s, out);
#endif
}

inline std::string shortestFloatText(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    return shortestFloatTextPortable(v);
#endif
}

}  // namespace engine
