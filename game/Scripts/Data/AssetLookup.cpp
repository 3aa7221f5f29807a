/*
 * Finds sprites by name and reads JSON files for the data loaders, reporting failures as text
 * through an optional error pointer. readJsonFile parses without exceptions and, only when that
 * fails, parses the same text again through a recording handler to learn the line to report.
 */
#include "Data/AssetLookup.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/render/SpriteLibrary.h"

namespace Quillbrook::Mirelight {
namespace {

// Finds where the text stops being JSON. The parser names that byte only to
// a SAX handler (or through an exception, which the browser build cannot
// catch), so this one records it and builds nothing.
struct ParseErrorAt : nlohmann::json_sax<nlohmann::json> {
    std::size_t byte = 0;
    // Returning true from the handlers keeps the parser going until it meets the error.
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
        // False ends the parse, so byte keeps the first error's position.
        return false;
    }
};

int lineOfParseError(const std::string& text) {
    ParseErrorAt at;
    nlohmann::json::sax_parse(text, &at);
    // The position counts bytes from 1 and can pass the end when the text stops too early, so it
    // is capped.
    size_t upTo = std::min(at.byte, text.size());
    int line = 1;
    for (size_t i = 0; i + 1 < upTo; ++i) line += text[i] == '\n';
    return line;
}

}  // namespace

std::string assetsRoot() { return engine::SpriteLibrary::defaultRoot(); }

engine::Sprite lookupSprite(const std::string& name, std::string* error) {
    engine::Sprite s = engine::SpriteLibrary::find(name);
    // The returned sprite tests false on failure, so callers can notice a miss even without
    // passing error.
    if (!s && error) *error = "no sprite named '" + name + "'";
    return s;
}

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    // Kept as a string because a failed parse needs the text a second time.
    const std::string text = ss.str();
    // With exceptions off, bad input yields a discarded value, which must be checked before out is
    // used.
    out = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        if (error) *error = path + ":" + std::to_string(lineOfParseError(text)) + ": not valid JSON";
        return false;
    }
    return true;
}

}  // namespace Quillbrook::Mirelight
