/*
 * Keeps int values in a map and writes the whole map to a JSON file after a change. The
 * constructor waits for pending writes of the path and loads the file once; reads then use only
 * the map. Changes pass through write(), which either marks an open action dirty or submits a copy
 * to StoreWriter. The store registers no callback, so it keeps no record of a failed write.
 */
#include "engine/storage/SettingsStore.h"

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {

constexpr int kVersion = 1;
using json = nlohmann::json;

// {"version":1,"values":{"key":int,...}}; anything else is a damaged file.
bool readFile(const json& j, std::map<std::string, int>& out) {
    out.clear();
    if (!j.is_object()) return false;
    auto version = j.find("version");
    auto values = j.find("values");
    if (version == j.end() || values == j.end() || !values->is_object()) return false;
    if (!version->is_number_integer() || version->get<std::int64_t>() != kVersion) return false;
    // One value that is no int, such as 2.5 or 3000000000, refuses the whole file, and the entries
    // read so far are dropped.
    for (auto it = values->begin(); it != values->end(); ++it) {
        int value = 0;
        if (!JsonFile::readInt(it.value(), value)) {
            out.clear();
            return false;
        }
        out.emplace(it.key(), value);
    }
    return true;
}

std::unique_ptr<SettingsStore>& globalStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {
    StoreWriter::waitFor(path_);  // a write still on its way would make what is read stale
    std::map<std::string, int> loaded;
    // The check fills loaded while it judges. If the file is refused and the backup tried,
    // readFile starts again from an empty map.
    auto shapeOk = [&loaded](const json& j) { return readFile(j, loaded); };
    if (JsonFile::readRecovering(path_, shapeOk)) values_ = std::move(loaded);
}

std::string SettingsStore::defaultPath() { return DataFolder::path() + "/settings.json"; }

// Equal values are not skipped: setting the same number again submits another write.
void SettingsStore::setInt(const std::string& key, int value) {
    if (!JsonFile::validUtf8(key)) {
        Log::error("SettingsStore: key is not valid UTF-8, not saved");
        return;
    }
    values_[key] = value;
    write();
}

int SettingsStore::getInt(const std::string& key) const {
    // Looked up with find, so asking adds no key. A stored 0 and a missing key look alike here;
    // hasKey tells them apart.
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::deleteKey(const std::string& key) {
    if (values_.erase(key) != 0) write();
}

SettingsStore::~SettingsStore() {
    if (actionDirty_) {
        // write() submits only at depth 0, so the open action is dropped first.
        actionDepth_ = 0;
        write();
    }
}

void SettingsStore::write() {
    if (actionDepth_ > 0) {
        actionDirty_ = true;
        return;
    }
    actionDirty_ = false;
    // The map is copied now, so later changes cannot reach a write already queued.
    StoreWriter::submit(path_, [values = values_] {
        json v = json::object();
        for (const auto& [key, value] : values) v[key] = value;
        return json{{"version", kVersion}, {"values", std::move(v)}};
    });
}

void SettingsStore::beginAction() { ++actionDepth_; }

void SettingsStore::endAction() {
    // An end without a begin is ignored, which keeps the depth from going below zero.
    if (actionDepth_ == 0) return;
    if (--actionDepth_ == 0 && actionDirty_) write();
}

void SettingsStore::flush() const {
    StoreWriter::waitFor(path_);
    StoreWriter::pump();
}

SettingsStore& SettingsStore::global() {
    auto& store = globalStore();
    if (!store) store = std::make_unique<SettingsStore>();
    return *store;
}

void SettingsStore::resetGlobal() {
    // Closing comes before the flush so that a write submitted by the destructor is waited for
    // too.
    globalStore().reset();
    StoreWriter::flush();
}

}  // namespace engine
