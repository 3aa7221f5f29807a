/*
 * Cuts source text into numbered, comment-free lines of words and converts single words to
 * numbers. The conversions write their result only on success.
 */
#include "engine/audio/SourceText.h"

#include <charconv>
#include <cmath>

#include "engine/core/NumberText.h"

namespace engine {
namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::vector<std::string> SourceText::words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        // Trailing white space leaves an empty stretch at the end, which must not become a word.
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

std::vector<SourceText::Line> SourceText::split(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        // Counted before blank lines are dropped, so numbers match the source.
        ++number;
        // In "c#4 # lead" the first '#' follows a letter and stays; the second follows a space and
        // cuts the line.
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || isSpace(raw[i - 1]))) {
                raw = raw.substr(0, i);
                break;
            }
        // Trimming also removes the '\r' of Windows line endings.
        std::size_t a = 0, b = raw.size();
        while (a < b && isSpace(raw[a])) ++a;
        while (b > a && isSpace(raw[b - 1])) --b;
        if (b > a) {
            Line line;
            line.number = number;
            line.text = std::string(raw.substr(a, b - a));
            line.words = words(line.text);
            lines.push_back(std::move(line));
        }
        // Ends the loop after the last line, whether or not it closes with a newline.
        if (end == text.size()) break;
        pos = end + 1;
    }
    return lines;
}

bool SourceText::toFloat(std::string_view text, float& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float v = 0.0f;
    // NaN must be refused here: it compares false with both ends of a range, so callers' limit
    // checks would let it through.
    if (!parseFloatText(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool SourceText::toInt(std::string_view text, int& out) {
    // std::from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Fails on empty text, on overflow and on leftovers such as the "x" in "12x".
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace engine
