#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/StoreAction.h"

namespace engine {

// The small store of int values under UTF-8 string keys, kept in its own
// file next to the save file. Same rules as SaveStore: read once when
// opened, every change written atomically with a backup and off the game
// thread, changes inside an Action written once, damaged files kept aside,
// invalid UTF-8 keys refused with an error line.
class SettingsStore {
public:
    // settings.json in DataFolder::path().
    SettingsStore();
    explicit SettingsStore(std::string filePath);

    void setInt(const std::string& key, int value);
    // 0 when the key is missing.
    int getInt(const std::string& key) const;
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);

    void beginAction();
    void endAction();
    using Action = StoreAction<SettingsStore>;
    // Waits until every write asked for is on the disk (or failed).
    void flush() const;

    const std::string& filePath() const { return path_; }
    static std::string defaultPath();

    // The store the game uses, opened on first use in DataFolder::path().
    static SettingsStore& global();
    // Closes the global store; the next global() opens it again.
    static void resetGlobal();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

private:
    void write();

    std::string path_;
    std::map<std::string, int> values_;
    int actionDepth_ = 0;
    bool actionDirty_ = false;
};

}  // namespace engine
