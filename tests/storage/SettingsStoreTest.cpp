/*
 * Checks that integer settings and deletions survive closing and reopening a store, and that a
 * damaged file gives way to its backup or to an empty store. The reopening tests close the first
 * store in an inner scope, then build a second one on the same path, so the later checks read the
 * file and not the first store's memory. The fixture's fresh folder and cleared log let each test
 * count files and error lines from zero.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoreWriter.h"
#include "storage/StorageTempDir.h"

using engine::Log;
using engine::SettingsStore;
namespace fs = std::filesystem;

class StorageSettingsStore : public StorageTempDir {
protected:
    std::string path() const { return file("settings.json"); }
};

TEST_F(StorageSettingsStore, IntsPersistAndMissingKeysReadZero) {
    {
        SettingsStore store(path());
        EXPECT_FALSE(store.hasKey("MyData"));
        EXPECT_EQ(store.getInt("MyData"), 0);
        store.setInt("MyData", 1);
        store.setInt("UnlockPotato", 0);
        store.setInt("実績", -7);
    }
    SettingsStore store(path());
    EXPECT_TRUE(store.hasKey("MyData"));
    EXPECT_EQ(store.getInt("MyData"), 1);
    EXPECT_TRUE(store.hasKey("UnlockPotato"));  // a 0 that was set is still a key
    EXPECT_EQ(store.getInt("実績"), -7);
    EXPECT_FALSE(store.hasKey("UnlockBean"));
    EXPECT_TRUE(Log::errors().empty());
}

TEST_F(StorageSettingsStore, DeleteKeyPersists) {
    {
        SettingsStore store(path());
        store.setInt("MyData", 1);
        store.setInt("UnlockBean", 1);
        store.deleteKey("MyData");
        // Deleting a key that was never set is harmless: UnlockBean still reads 1 after the
        // reopening.
        store.deleteKey("NeverSet");
        EXPECT_FALSE(store.hasKey("MyData"));
        EXPECT_EQ(store.getInt("MyData"), 0);
    }
    SettingsStore store(path());
    EXPECT_FALSE(store.hasKey("MyData"));
    EXPECT_EQ(store.getInt("UnlockBean"), 1);
}

TEST_F(StorageSettingsStore, DamagedFileLoadsBackup) {
    {
        SettingsStore store(path());
        store.setInt("MyData", 1);
        store.flush();                    // a write still waiting would give way to the next one
        store.setInt("UnlockPotato", 1);  // the backup holds only MyData
    }
    engine::StoreWriter::flush();  // the writes are on the disk
    // This parses as JSON, but MyData is the string "1" instead of a number, so a syntax check
    // alone would accept it.
    writeText(path(), R"({"version": 1, "values": {"MyData": "1"}})");
    Log::clear();

    SettingsStore store(path());
    EXPECT_EQ(store.getInt("MyData"), 1);
    EXPECT_FALSE(store.hasKey("UnlockPotato"));
    EXPECT_EQ(Log::errors().size(), 1u);
    EXPECT_EQ(filesStartingWith("settings.json.damaged-").size(), 1u);
}

TEST_F(StorageSettingsStore, DamagedWithoutBackupStartsEmpty) {
    // Nothing was saved here before, so there is no backup to load.
    writeText(path(), "\x01\x02");
    SettingsStore store(path());
    EXPECT_FALSE(store.hasKey("MyData"));
    EXPECT_EQ(Log::errors().size(), 1u);
    EXPECT_EQ(filesStartingWith("settings.json.damaged-").size(), 1u);
}
