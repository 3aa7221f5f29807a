/*
 * Keeps the picture makers by name and reads their parameters for them. The typed readers of
 * GeneratorInput go through one private find(), which notes the keys asked for, so that
 * unreadKeys() can name the rest once the generator has run. A bad value does not stop a
 * generator: the reader records the error and returns the fallback, and the caller checks failed()
 * at the end.
 */
#include "engine/render/SpriteGenerators.h"

#include <algorithm>
#include <charconv>

#include "engine/core/NumberText.h"
#include "engine/render/BuiltinSpriteGenerators.h"

namespace engine {
namespace {
std::map<std::string, SpriteGenerators::Generator, std::less<>>& registry() {
    // Filled in the first call, whichever function makes it, so add() finds the built-in makers
    // present and can replace one by name.
    static std::map<std::string, SpriteGenerators::Generator, std::less<>> r = [] {
        std::map<std::string, SpriteGenerators::Generator, std::less<>> m;
        for (auto& [name, fn] : builtinSpriteGenerators()) m[name] = fn;
        return m;
    }();
    return r;
}
}  // namespace

// has() does not come through here, so a key that is only tested for still counts as unread.
const std::string* GeneratorInput::find(const std::string& key) const {
    auto it = params_.find(key);
    if (it == params_.end()) return nullptr;
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.push_back(key);
    return &it->second;
}

int GeneratorInput::integer(const std::string& key, int fallback) {
    const std::string* v = find(key);
    if (!v) return fallback;
    int out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be used up: "12px" parses as 12 but stops before the end, and a number
    // too large for an int sets ec.
    if (ec != std::errc() || p != v->data() + v->size()) {
        fail(key + "=" + *v + " is not a whole number");
        return fallback;
    }
    return out;
}

float GeneratorInput::number(const std::string& key, float fallback) {
    const std::string* v = find(key);
    if (!v) return fallback;
    float out = 0;
    if (!parseFloatText(*v, out)) {
        fail(key + "=" + *v + " is not a number");
        return fallback;
    }
    return out;
}

Rgba GeneratorInput::color(const std::string& key, Rgba fallback) {
    const std::string* v = find(key);
    if (!v) return fallback;
    auto c = Rgba::parse(*v);
    if (!c) {
        fail(key + "=" + *v + " is not a colour (#rrggbb, #rrggbbaa or transparent)");
        return fallback;
    }
    return *c;
}

std::string GeneratorInput::text(const std::string& key, const std::string& fallback) const {
    const std::string* v = find(key);
    return v ? *v : fallback;
}

std::vector<std::string> GeneratorInput::unreadKeys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : params_)
        if (std::find(read_.begin(), read_.end(), k) == read_.end()) out.push_back(k);
    return out;
}

const Image* GeneratorInput::frame(const std::string& name) {
    const Image* img = frames_ ? frames_(name) : nullptr;
    if (!img) fail("no frame named '" + name + "' (a generated frame must come before the generator that uses it)");
    return img;
}

void GeneratorInput::fail(std::string message) {
    // The first error is kept, since later ones may only follow from it.
    if (error_.empty()) error_ = std::move(message);
}

void SpriteGenerators::add(const std::string& name, Generator generator) { registry()[name] = std::move(generator); }

const SpriteGenerators::Generator* SpriteGenerators::find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteGenerators::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

}  // namespace engine
