/*
 * Reads one JSON record field by field into plain variables, checking types and remembering which
 * keys were asked for. The readers go through has(), which decides whether there is a value to
 * read, and report through fail(), which keeps the first problem and turns later reads into
 * no-ops. A caller can therefore read all its fields in a row, call noOtherKeys() last and test
 * ok() once.
 */
#include "Data/JsonFields.h"

#include <algorithm>

#include "Data/AssetLookup.h"

namespace Quillbrook::Mirelight {

bool jsonFail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// The record is held by reference and must outlive this object. One that isn't an object fails at
// once, so no later call tries to index it.
JsonFields::JsonFields(const nlohmann::json& record, std::string where, std::string* error)
    : record_(record), where_(std::move(where)), error_(error) {
    if (!record_.is_object()) {
        ok_ = false;
        jsonFail(error_, where_ + ": expected an object");
    }
}

void JsonFields::fail(const char* key, const std::string& why) {
    // Later problems must not overwrite the first message, which names the real cause.
    if (!ok_) return;
    ok_ = false;
    jsonFail(error_, where_ + ": " + key + ": " + why);
}

bool JsonFields::has(const char* key, bool required) {
    if (!ok_) return false;
    // The key is noted even when absent or later found to have the wrong type; noOtherKeys()
    // relies on this list.
    if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) seen_.push_back(key);
    if (record_.contains(key)) return true;
    if (required) fail(key, "missing");
    return false;
}

void JsonFields::boolean(const char* key, bool& out, bool required) {
    // A missing optional key leaves out untouched, so the default set by the caller stands. Past
    // this point the key exists, which indexing a const json object requires.
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_boolean()) return fail(key, "expected true or false");
    out = v.get<bool>();
}

void JsonFields::integer(const char* key, int& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    // Goes by how the number is written: 3 passes, 3.0 is refused.
    if (!v.is_number_integer()) return fail(key, "expected a whole number");
    out = v.get<int>();
}

void JsonFields::number(const char* key, float& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_number()) return fail(key, "expected a number");
    out = v.get<float>();
}

void JsonFields::text(const char* key, std::string& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_string()) return fail(key, "expected a string");
    out = v.get<std::string>();
}

void JsonFields::numbers(const char* key, std::vector<float>& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_array()) return fail(key, "expected an array of numbers");
    // The array replaces the default rather than adding to it. If an element fails, out keeps the
    // ones before it.
    out.clear();
    for (const auto& e : v) {
        if (!e.is_number()) return fail(key, "expected an array of numbers");
        out.push_back(e.get<float>());
    }
}

void JsonFields::integers(const char* key, std::vector<int>& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_array()) return fail(key, "expected an array of whole numbers");
    out.clear();
    for (const auto& e : v) {
        if (!e.is_number_integer()) return fail(key, "expected an array of whole numbers");
        out.push_back(e.get<int>());
    }
}

void JsonFields::sprite(const char* key, engine::Sprite& out, bool required) {
    std::string name;
    if (!has(key, required)) return;
    text(key, name, required);
    // An empty name means no sprite was chosen: out stays as it was and nothing is reported.
    if (!ok_ || name.empty()) return;
    std::string why;
    out = lookupSprite(name, &why);
    if (!out) fail(key, why);
}

void JsonFields::sprites(const char* key, std::vector<engine::Sprite>& out, bool required) {
    if (!has(key, required)) return;
    const auto& v = record_[key];
    if (!v.is_array()) return fail(key, "expected an array of sprite names");
    out.clear();
    for (const auto& e : v) {
        if (!e.is_string()) return fail(key, "expected an array of sprite names");
        std::string why;
        // Unlike the single sprite, an empty name is looked up here too, so each entry has to
        // resolve to a sprite.
        engine::Sprite s = lookupSprite(e.get<std::string>(), &why);
        if (!s) return fail(key, why);
        out.push_back(s);
    }
}

void JsonFields::prefab(const char* key, const engine::Prefab*& out, bool required) {
    std::string name;
    if (!has(key, required)) return;
    text(key, name, required);
    // As with a sprite, an empty name leaves the caller's pointer alone.
    if (ok_ && !name.empty()) out = engine::Prefab::named(name);
}

void JsonFields::noOtherKeys() {
    if (!ok_) return;
    for (auto it = record_.begin(); it != record_.end(); ++it)
        if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end())
            return fail(it.key().c_str(), "unknown field");
}

}  // namespace Quillbrook::Mirelight
