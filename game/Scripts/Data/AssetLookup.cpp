/*
 * Reads JSON files, looks up sprites by name and turns places in JSON text into line numbers for
 * messages. readJsonFile parses once and goes over the text a second time only on failure, to find
 * the line. jsonLineOf scans text that has already parsed, since the parsed value is not used for
 * line positions; it relies on that validity and does no syntax checks of its own.
 */
#include "Data/AssetLookup.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/RegularFile.h"
#include "engine/render/SpriteLibrary.h"

namespace Quillbrook::Mirelight {
namespace {

// Finds where the text stops being JSON. The parser names that byte only to
// a SAX handler (or through an exception, which the browser build cannot
// catch), so this one records it and builds nothing.
struct ParseErrorAt : nlohmann::json_sax<nlohmann::json> {
    std::size_t byte = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        // False stops the parse, so byte keeps the first error's position.
        return false;
    }
};

int lineOfParseError(const std::string& text) {
    ParseErrorAt at;
    nlohmann::json::sax_parse(text, &at);
    // An error at the end of input can be placed past the last character, so the position is
    // capped.
    size_t upTo = std::min(at.byte, text.size());
    int line = 1;
    for (size_t i = 0; i + 1 < upTo; ++i) line += text[i] == '\n';
    return line;
}

}  // namespace

std::string assetsRoot() { return engine::SpriteLibrary::defaultRoot(); }

engine::Sprite lookupSprite(const std::string& name, std::string* error) {
    engine::Sprite s = engine::SpriteLibrary::find(name);
    if (!s && error) *error = "no sprite named '" + name + "'";
    return s;
}

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error, std::string* keep) {
    std::string text;
    if (!engine::RegularFile::read(path, text, error)) return false;
    // Without exceptions a bad text yields a discarded value, so out is overwritten even when this
    // fails; a file that cannot be read leaves it untouched.
    out = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        if (error) *error = path + ":" + std::to_string(lineOfParseError(text)) + ": not valid JSON";
        return false;
    }
    if (keep) *keep = text;
    return true;
}

int jsonLineOf(const std::string& text, const JsonRecordAt& at) {
    // A walk over the tokens of text the parser has accepted: containers on a
    // stack, each object's last key, each array's count of elements.
    struct Frame {
        bool object;
        int role;  // 0 other, 1 the array asked for, 2 the element asked for
        std::string key;
        int count = 0;
        bool wantKey = true;
    };
    std::vector<Frame> stack;
    int line = 1, elementLine = 0;
    // A value starts here: its role follows from where it stands.
    auto valueRole = [&](bool container) -> int {
        // Only a key of the outermost object can match, so an array of the same name deeper down
        // is ignored.
        if (stack.size() == 1 && stack[0].object && stack[0].key == at.array) return container ? 1 : 0;
        if (stack.size() == 2 && stack[1].role == 1) {
            // Each element raises the count, whether it matches or not. For index 1 the first
            // element compares 0 and the second compares 1, which records its line.
            const bool asked = stack[1].count++ == at.index;
            if (asked) elementLine = line;
            return asked && container ? 2 : 0;
        }
        return 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            std::string s;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Takes the character after a backslash as it is, so an escaped quote does not end
                // the string.
                if (text[i] == '\\' && i + 1 < text.size()) s += text[++i];
                else s += text[i];
            }
            if (!stack.empty() && stack.back().object && stack.back().wantKey) {
                Frame& f = stack.back();
                f.key = s;
                f.wantKey = false;
                // Objects nested inside the element have role 0, so the same key deeper down does
                // not match.
                if (f.role == 2 && !at.key.empty() && s == at.key) return line;
            } else {
                valueRole(false);
            }
        } else if (c == '{' || c == '[') {
            // The role depends on the enclosing containers, so it is worked out before the new one
            // is pushed.
            int role = stack.empty() ? 0 : valueRole(true);
            stack.push_back({c == '{', role, "", 0, true});
        } else if (c == '}' || c == ']') {
            // The element closed without the key turning up, so its own first line is the answer.
            if (!stack.empty() && stack.back().role == 2) return elementLine;
            if (!stack.empty()) stack.pop_back();
        } else if (c == ',') {
            if (!stack.empty() && stack.back().object) stack.back().wantKey = true;
        } else if (c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n') {
            if (!stack.empty() && !(stack.back().object && stack.back().wantKey)) valueRole(false);
            // Skips the rest of the number or word; otherwise 125 in an array would count as three
            // elements.
            while (i + 1 < text.size() && std::string_view(",]}\n \t\r").find(text[i + 1]) == std::string_view::npos)
                ++i;
        }
    }
    // Still 0 when the index was not reached; a plain value at that index, which opens no
    // container, gives its line here.
    return elementLine;
}

}  // namespace Quillbrook::Mirelight
