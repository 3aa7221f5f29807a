#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/AssetLookup.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// Sets *error (when given) and returns false, for one-line failures.
bool jsonFail(std::string* error, const std::string& message);

// Reads a table file and hands it to list.load(json, error); every message
// then starts with the file's path.
// A list that keeps where its first bad record stands (`errorAt`) has the
// line named too: "path:line: ...".
template <class List>
bool loadListFile(List& list, const std::string& path, std::string* error) {
    nlohmann::json j;
    std::string text;
    if (!readJsonFile(path, j, error, &text)) return false;
    if (list.load(j, error)) return true;
    std::string where = path;
    if constexpr (requires { list.errorAt; })
        if (int line = jsonLineOf(text, list.errorAt); line > 0) where += ":" + std::to_string(line);
    if (error) *error = where + ": " + *error;
    return false;
}

// Reads the fields of one authoring record with type checks. The first
// problem (wrong type, missing required key, unknown key, unknown sprite) is
// kept as "where: key: reason"; later reads are skipped.
class JsonFields {
public:
    JsonFields(const nlohmann::json& record, std::string where, std::string* error);

    void boolean(const char* key, bool& out, bool required = false);
    void integer(const char* key, int& out, bool required = false);
    void number(const char* key, float& out, bool required = false);
    void text(const char* key, std::string& out, bool required = false);
    void numbers(const char* key, std::vector<float>& out, bool required = false);
    void integers(const char* key, std::vector<int>& out, bool required = false);
    void sprite(const char* key, engine::Sprite& out, bool required = false);
    void sprites(const char* key, std::vector<engine::Sprite>& out, bool required = false);
    void prefab(const char* key, const engine::Prefab*& out, bool required = false);
    template <size_t N>
    void enumeration(const char* key, int& out, const char* const (&names)[N], bool required = false) {
        std::string name;
        if (!has(key, required)) return;
        text(key, name, required);
        if (!ok_) return;
        for (size_t i = 0; i < N; ++i)
            if (name == names[i]) {
                out = static_cast<int>(i);
                return;
            }
        fail(key, "unknown value '" + name + "'");
    }
    // Every key of the record must have been read (catches misspelt fields).
    void noOtherKeys();
    bool ok() const { return ok_; }

private:
    bool has(const char* key, bool required);
    void fail(const char* key, const std::string& why);

    const nlohmann::json& record_;
    std::string where_;
    std::string* error_;
    std::vector<std::string> seen_;
    bool ok_ = true;
};

}  // namespace Quillbrook::Mirelight
