/*
 * Keeps typed values and JSON sections in memory and mirrors them into one JSON file. Opening
 * waits for pending writes of that path, then reads and checks the file once; later loads are
 * answered from the maps. A save changes the maps first and then calls write(), which marks an
 * open action dirty or hands StoreWriter copies taken at that moment. The outcome comes back
 * through writeState_, where a failure lets an unchanged save through again. No lock guards the
 * maps or the action depth, so a store belongs to one thread.
 */
#include "engine/storage/SaveStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {

// readFile accepts exactly this number, so raising it without a conversion step makes existing
// saves count as damaged.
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
    // Whole numbers pass too, so a "v" of 5 loads as 5.0f. The range is checked before the cast
    // because narrowing an out-of-range double is undefined: 1e39 is refused, the float limit
    // being about 3.4e38.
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
    // The tag and the JSON kind must agree: "int" with 5.5 fails readInt, matches no later case
    // and refuses the entry. The tag is what keeps an int 5 and a float 5 apart.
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
// Sections are whatever JSON their owners wrote; they judge them.
bool readFile(const json& j, std::map<std::string, SaveStore::Value>& out, json& sections) {
    // The check can run twice, on the file and then on its backup, so nothing from a refused first
    // pass may remain.
    out.clear();
    sections = json::object();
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
    // A missing "sections" is valid, since toJson leaves it out when there are none.
    if (auto sec = j.find("sections"); sec != j.end()) {
        if (!sec->is_object()) {
            out.clear();
            return false;
        }
        sections = *sec;
    }
    return true;
}

// Each inner pair starts with a string, so nlohmann::json builds an object from the list, such as
// {"t":"int","v":5}, and not an array. readEntry takes the same shape apart.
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
    // A write of this file still on its way would make what is read stale.
    StoreWriter::waitFor(path_);
    std::map<std::string, Value> loaded;
    json sections;
    // The check also does the loading: it fills loaded and sections as it goes, so the JSON that
    // readRecovering returns serves only as a yes or no.
    auto shapeOk = [&](const json& j) { return readFile(j, loaded, sections); };
    if (JsonFile::readRecovering(path_, shapeOk)) {
        values_ = std::move(loaded);
        for (auto it = sections.begin(); it != sections.end(); ++it)
            sections_[it.key()] = {std::make_shared<const json>(std::move(it.value())), nullptr};
    }
}

SaveStore::~SaveStore() {
    // An action left open by an early return still reaches the file.
    if (actionDirty_) {
        // With the depth above zero, write() would only set the dirty flag again and submit
        // nothing.
        actionDepth_ = 0;
        write();
    }
}

std::string SaveStore::defaultPath() { return DataFolder::path() + "/save.json"; }

// The refusals come before any change, so a refused value leaves the old one in place.
void SaveStore::put(const std::string& key, Value value) {
    if (!JsonFile::validUtf8(key)) {
        Log::error("SaveStore: key is not valid UTF-8, not saved");
        return;
    }
    if (auto* s = std::get_if<std::string>(&value); s && !JsonFile::validUtf8(*s)) {
        Log::error("SaveStore: value of \"" + key + "\" is not valid UTF-8, not saved");
        return;
    }
    // The library writes NaN as null, which readFloat refuses, so one such value would make the
    // whole file unreadable.
    if (auto* f = std::get_if<float>(&value); f && std::isnan(*f)) {
        Log::error("SaveStore: value of \"" + key + "\" is NaN, not saved");
        return;
    }
    auto it = values_.find(key);
    // Variants compare their type first, so saving int 1 over true is a change and is written.
    // After a failed write an equal value goes on too, which gives the file another try.
    if (it != values_.end() && it->second == value && !writeState_->lastFailed) return;  // nothing to write
    values_[key] = std::move(value);
    write();
}

// The lambda must not touch the store, which may change or be gone by the time it runs. The
// callback holds writeState_ by shared pointer for the same reason.
void SaveStore::write() {
    if (actionDepth_ > 0) {
        actionDirty_ = true;
        return;
    }
    actionDirty_ = false;
    // The writing thread gets its own copy of the values; sections are shared
    // and never changed in place.
    StoreWriter::submit(
        path_, [values = values_, sections = sections_] { return toJson(values, sections); },
        [state = writeState_](bool ok) { state->lastFailed = !ok; });
}

void SaveStore::beginAction() { ++actionDepth_; }

void SaveStore::endAction() {
    if (actionDepth_ == 0) return;
    // With two nested actions and one save, the first end takes the depth from 2 to 1 and writes
    // nothing; the second reaches 0 and writes once. An action without changes writes nothing.
    if (--actionDepth_ == 0 && actionDirty_) write();
}

void SaveStore::setSection(const std::string& name, json value) {
    auto it = sections_.find(name);
    if (it != sections_.end() && it->second.json && *it->second.json == value && !writeState_->lastFailed) return;
    // A new object replaces the old one because a queued write may still be reading that one. The
    // cached JSON of an earlier source goes as well.
    sections_[name] = {std::make_shared<const json>(std::move(value)), nullptr};
    madeSections_.erase(name);
    write();
}

// A source is not compared with what was there, so handing one over asks for a write even if its
// content is the same.
void SaveStore::setSectionSource(const std::string& name, std::shared_ptr<const SectionSource> source) {
    if (!source) return removeSection(name);
    sections_[name] = {nullptr, std::move(source)};
    madeSections_.erase(name);
    write();
}

// The pointer holds until this section is set or removed. A source's JSON is cached for later
// calls here; the writer makes its own.
const json* SaveStore::section(const std::string& name) const {
    auto it = sections_.find(name);
    if (it == sections_.end()) return nullptr;
    if (it->second.json) return it->second.json.get();
    auto& made = madeSections_[name];
    if (!made) made = std::make_shared<const json>(it->second.source->toJson());
    return made.get();
}

void SaveStore::removeSection(const std::string& name) {
    madeSections_.erase(name);
    if (sections_.erase(name) != 0) write();
}

// Waiting alone leaves the outcome undelivered; pump() runs the callbacks, so lastWriteFailed() is
// up to date afterwards.
void SaveStore::flush() const {
    StoreWriter::waitFor(path_);
    StoreWriter::pump();
}

bool SaveStore::lastWriteFailed() const { return writeState_->lastFailed; }

void SaveStore::save(const std::string& key, bool value) { put(key, value); }
void SaveStore::save(const std::string& key, int value) { put(key, value); }
void SaveStore::save(const std::string& key, float value) { put(key, value); }
void SaveStore::save(const std::string& key, const std::string& value) { put(key, value); }
void SaveStore::save(const std::string& key, const char* value) { put(key, std::string(value ? value : "")); }

// The stored type must be exactly T: an int 5 asked for as float gives def, with no conversion.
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

// Usually runs on the writing thread, so it is static and works only on the copies it is given.
json SaveStore::toJson(const std::map<std::string, Value>& values, const Sections& sections) {
    json v = json::object();
    for (const auto& [key, value] : values) v[key] = entryJson(value);
    json j = {{"version", kVersion}, {"values", std::move(v)}};
    if (!sections.empty()) {
        json s = json::object();
        for (const auto& [name, value] : sections) s[name] = value.json ? *value.json : value.source->toJson();
        j["sections"] = std::move(s);
    }
    return j;
}

SaveStore& SaveStore::global() {
    auto& store = globalStore();
    if (!store) store = std::make_unique<SaveStore>();
    return *store;
}

// The store closes first, because its destructor may submit a last write, which flush() then waits
// for. References from an earlier global() are invalid after this.
void SaveStore::resetGlobal() {
    globalStore().reset();
    StoreWriter::flush();
}

}  // namespace engine
