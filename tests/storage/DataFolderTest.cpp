/*
 * Checks which folder is picked for the data and that the process-wide save and settings stores
 * keep their files in it. An explicit override beats the MIRELIGHT_DATA_DIR variable, which is
 * used when the override is empty. The environment, the chosen folder and both global stores
 * outlive a test, so the fixture puts them back after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "storage/StorageTempDir.h"

using engine::DataFolder;
using engine::SaveStore;
using engine::SettingsStore;
namespace fs = std::filesystem;

// Restores MIRELIGHT_DATA_DIR and the process-wide folder and stores.
class StorageDataFolder : public StorageTempDir {
protected:
    void SetUp() override {
        StorageTempDir::SetUp();
        // A copy is kept because setenv may invalidate the pointer getenv returned; an unset
        // variable leaves savedEnv_ empty, and TearDown then unsets it.
        if (const char* env = std::getenv("MIRELIGHT_DATA_DIR")) savedEnv_ = env;
    }
    void TearDown() override {
        if (savedEnv_) setenv("MIRELIGHT_DATA_DIR", savedEnv_->c_str(), 1);
        else unsetenv("MIRELIGHT_DATA_DIR");
        SaveStore::resetGlobal();
        SettingsStore::resetGlobal();
        DataFolder::set("");
        StorageTempDir::TearDown();
    }
    std::optional<std::string> savedEnv_;
};

TEST_F(StorageDataFolder, OverrideWinsOverEnvironmentAndFolderIsCreated) {
    const std::string fromEnv = file("env/data");
    const std::string fromFlag = file("flag/data");
    setenv("MIRELIGHT_DATA_DIR", fromEnv.c_str(), 1);

    // The trailing slash is dropped from the result, and the folder of the losing environment
    // variable must not be created.
    EXPECT_EQ(DataFolder::resolve(fromFlag + "/"), fromFlag);
    EXPECT_TRUE(fs::is_directory(fromFlag));
    EXPECT_FALSE(fs::exists(fromEnv));

    EXPECT_EQ(DataFolder::resolve(""), fromEnv);
    EXPECT_TRUE(fs::is_directory(fromEnv));
}

TEST_F(StorageDataFolder, PathResolvesFromEnvironmentWhenNeverSet) {
    const std::string fromEnv = file("env");
    setenv("MIRELIGHT_DATA_DIR", fromEnv.c_str(), 1);
    // An empty folder counts as not set, so path() has to fall back on the variable.
    DataFolder::set("");
    EXPECT_EQ(DataFolder::path(), fromEnv);
}

TEST_F(StorageDataFolder, GlobalStoresLiveInTheDataFolder) {
    const std::string a = DataFolder::resolve(file("a"));
    const std::string b = DataFolder::resolve(file("b"));
    DataFolder::set(a);
    SaveStore::global().save("money", 3);
    SettingsStore::global().setInt("MyData", 1);
    SaveStore::global().flush();  // written in the background
    SettingsStore::global().flush();
    EXPECT_TRUE(fs::exists(a + "/save.json"));
    EXPECT_TRUE(fs::exists(a + "/settings.json"));

    // Until reset the open stores keep their files.
    DataFolder::set(b);
    EXPECT_EQ(SaveStore::global().load("money", 0), 3);
    SaveStore::resetGlobal();
    SettingsStore::resetGlobal();
    // The stores opened after the reset look in b, where nothing was saved, so the defaults come
    // back.
    EXPECT_EQ(SaveStore::global().load("money", 0), 0);
    EXPECT_FALSE(SettingsStore::global().hasKey("MyData"));

    DataFolder::set(a);
    SaveStore::resetGlobal();
    SettingsStore::resetGlobal();
    EXPECT_EQ(SaveStore::global().load("money", 0), 3);
    EXPECT_EQ(SettingsStore::global().getInt("MyData"), 1);
}
