#include "engine/storage/SaveStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"

namespace engine {
namespace {

constexpr int kVersion = 1;
using json = nlohmann::json;

// JSON has no NaN or infinity: infinities are written as these strings.
constexpr const char* kPlusInf = "inf";
constexpr const char* kMinusInf = "-inf";

bool readFloat(const json& v, float& out) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s != kPlusInf && s != kMinusInf) return false;
        out = s == kPlusInf ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        return true;
    }
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool readEntry(const json& e, SaveStore::Value& out) {
    if (!e.is_object()) return false;
    auto t = e.find("t");
    auto v = e.find("v");
    if (t == e.end() || v == e.end() || !t->is_string()) return false;
    const auto& type = t->get_ref<const std::string&>();
    if (type == "bool" && v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    if (type == "string" && v->is_string()) {
        out = v->get<std::string>();
        return true;
    }
    int i = 0;
    if (type == "int" && JsonFile::readInt(*v, i)) {
        out = i;
        return true;
    }
    float f = 0;
    if (type == "float" && readFloat(*v, f)) {
        out = f;
        return true;
    }
    return false;
}

// The whole file must make sense; one bad entry means the file was damaged.
bool readFile(const json& j, std::map<std::string, SaveStore::Value>& out) {
    out.clear();
    if (!j.is_object()) return false;
    auto version = j.find("version");
    auto values = j.find("values");
    if (version == j.end() || values == j.end() || !values->is_object()) return false;
    if (!version->is_number_integer() || version->get<std::int64_t>() != kVersion) return false;
    for (auto it = values->begin(); it != values->end(); ++it) {
        SaveStore::Value value;
        if (!readEntry(it.value(), value)) {
            out.clear();
            return false;
        }
        out.emplace(it.key(), std::move(value));
    }
    return true;
}

json entryJson(const SaveStore::Value& value) {
    struct Visitor {
        json operator()(bool b) const { return {{"t", "bool"}, {"v", b}}; }
        json operator()(int i) const { return {{"t", "int"}, {"v", i}}; }
        json operator()(float f) const {
            if (std::isinf(f)) return {{"t", "float"}, {"v", f > 0 ? kPlusInf : kMinusInf}};
            // A float widened to double is exact, and the double is written
            // with enough digits to come back bit for bit.
            return {{"t", "float"}, {"v", static_cast<double>(f)}};
        }
        json operator()(const std::string& s) const { return {{"t", "string"}, {"v", s}}; }
    };
    return std::visit(Visitor{}, value);
}

std::unique_ptr<SaveStore>& globalStore() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

}  // namespace

SaveStore::SaveStore() : SaveStore(defaultPath()) {}

SaveStore::SaveStore(std::string filePath) : path_(std::move(filePath)) {
    std::map<std::string, Value> loaded;
    auto shapeOk = [&loaded](const json& j) { return readFile(j, loaded); };
    if (JsonFile::readRecovering(path_, shapeOk)) values_ = std::move(loaded);
}

std::string SaveStore::defaultPath() { return DataFolder::path() + "/save.json"; }

void SaveStore::put(const std::string& key, Value value) {
    if (!JsonFile::validUtf8(key)) {
        Log::error("SaveStore: key is not valid UTF-8, not saved");
        return;
    }
    if (auto* s = std::get_if<std::string>(&value); s && !JsonFile::validUtf8(*s)) {
        Log::error("SaveStore: value of \"" + key + "\" is not valid UTF-8, not saved");
        return;
    }
    if (auto* f = std::get_if<float>(&value); f && std::isnan(*f)) {
        Log::error("SaveStore: value of \"" + key + "\" is NaN, not saved");
        return;
    }
    values_[key] = std::move(value);
    JsonFile::writeAtomic(path_, toJson());
}

void SaveStore::save(const std::string& key, bool value) { put(key, value); }
void SaveStore::save(const std::string& key, int value) { put(key, value); }
void SaveStore::save(const std::string& key, float value) { put(key, value); }
void SaveStore::save(const std::string& key, const std::string& value) { put(key, value); }
void SaveStore::save(const std::string& key, const char* value) { put(key, std::string(value ? value : "")); }

template <typename T>
T SaveStore::get(const std::string& key, T def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

bool SaveStore::load(const std::string& key, bool def) const { return get(key, def); }
int SaveStore::load(const std::string& key, int def) const { return get(key, def); }
float SaveStore::load(const std::string& key, float def) const { return get(key, def); }
std::string SaveStore::load(const std::string& key, const std::string& def) const { return get(key, def); }
std::string SaveStore::load(const std::string& key, const char* def) const {
    return get(key, std::string(def ? def : ""));
}

bool SaveStore::exists(const std::string& key) const { return values_.count(key) != 0; }

json SaveStore::toJson() const {
    json values = json::object();
    for (const auto& [key, value] : values_) values[key] = entryJson(value);
    return {{"version", kVersion}, {"values", std::move(values)}};
}

SaveStore& SaveStore::global() {
    auto& store = globalStore();
    if (!store) store = std::make_unique<SaveStore>();
    return *store;
}

void SaveStore::resetGlobal() { globalStore().reset(); }

}  // namespace engine
