#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text layout.
class Utf8 {
public:
    // Reads the code point at byte i and moves i past it. A malformed byte
    // reads as U+FFFD and advances by one, so a bad string never stalls.
    static char32_t next(std::string_view s, size_t& i);
    static std::u32string decode(std::string_view s);
    static void append(std::string& out, char32_t cp);
};

}  // namespace engine
