/*
 * Tests a typed key-value store kept in one JSON file. save changes the value in memory and leaves
 * the writing to the background, flush waits for it, and load returns the stored value if the key
 * exists with the requested type, otherwise the default passed in. The tests reopen the same path
 * in a second store to see what reached the file, and check Log for the refusals, damage and
 * failed writes that must be reported.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/storage/JsonFile.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreWriter.h"
#include "storage/StorageTempDir.h"

using engine::JsonFile;
using engine::Log;
using engine::SaveStore;
using json = nlohmann::json;
namespace fs = std::filesystem;

class StorageSaveStore : public StorageTempDir {
protected:
    std::string path() const { return file("save.json"); }
};

TEST_F(StorageSaveStore, EveryTypeRoundTripsAcrossReopen) {
    // Values that printing or JSON easily spoils: the smallest denormal and the largest float need
    // exact digits, and JSON has no number for the infinities.
    const float floats[] = {-5.0f,
                            0.1f,
                            -1e-30f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::infinity()};
    {
        // The inner scope closes the store, so what is read below comes from a fresh one.
        SaveStore store(path());
        store.save("still", true);
        store.save("ed1", false);
        store.save("money", INT_MAX);
        store.save("b_14", INT_MIN);
        for (size_t i = 0; i < std::size(floats); ++i) store.save("f" + std::to_string(i), floats[i]);
        store.save("laungage", std::string("en"));
        store.save("台詞", std::string("ようこそ、\"旅人\"さん\n改行も"));
        store.save("", std::string(""));
    }
    SaveStore store(path());
    EXPECT_TRUE(store.load("still", false));
    EXPECT_FALSE(store.load("ed1", true));
    EXPECT_EQ(store.load("money", 0), INT_MAX);
    EXPECT_EQ(store.load("b_14", 0), INT_MIN);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = store.load("f" + std::to_string(i), 123.0f);
        // Comparing bits demands the very same float, down to the last digit and the sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i])) << i << ": " << got;
    }
    EXPECT_EQ(store.load("laungage", "jp"), "en");
    EXPECT_EQ(store.load("台詞", ""), "ようこそ、\"旅人\"さん\n改行も");
    EXPECT_TRUE(store.exists(""));
    EXPECT_EQ(store.load("", "x"), "");
    EXPECT_TRUE(Log::errors().empty());
}

TEST_F(StorageSaveStore, MissingKeyLoadsDefault) {
    SaveStore store(path());
    EXPECT_FALSE(store.exists("money"));
    EXPECT_TRUE(store.load("still", true));
    EXPECT_EQ(store.load("fps", 60), 60);
    EXPECT_EQ(store.load("master", -5.0f), -5.0f);
    EXPECT_EQ(store.load("laungage", "jp"), "jp");
    EXPECT_FALSE(fs::exists(path()));  // reading alone writes nothing
}

TEST_F(StorageSaveStore, ValueOfAnotherTypeLoadsDefault) {
    SaveStore store(path());
    store.save("money", 5);
    EXPECT_TRUE(store.exists("money"));
    // No conversion takes place, not even from int to float: the stored 5 answers the int load
    // alone.
    EXPECT_EQ(store.load("money", 0.5f), 0.5f);
    EXPECT_TRUE(store.load("money", true));
    EXPECT_EQ(store.load("money", "none"), "none");
    EXPECT_EQ(store.load("money", 0), 5);

    // The last save decides the type.
    store.save("money", 2.5f);
    EXPECT_EQ(store.load("money", 0), 0);
    // The second store is opened while the first is still open and unflushed, and must still see
    // its last save.
    EXPECT_EQ(SaveStore(path()).load("money", 0.0f), 2.5f);
}

TEST_F(StorageSaveStore, StringLiteralIsSavedAsString) {
    SaveStore store(path());
    // A const char* converts to bool by a built-in conversion, which overload resolution ranks
    // above building a std::string. Without an overload for literals, "en" would be stored as
    // true.
    store.save("laungage", "en");
    EXPECT_EQ(store.load("laungage", "jp"), "en");
    EXPECT_FALSE(store.load("laungage", false));  // not stored as bool
}

// The file says which type each value has, so that an int never comes back
// as a float; this is the layout every later version must keep reading.
TEST_F(StorageSaveStore, FileRecordsTheTypeOfEachValue) {
    SaveStore store(path());
    store.save("money", 5);
    store.save("master", -5.0f);
    store.save("c_0", true);
    store.save("laungage", "jp");
    store.save("ninf", -std::numeric_limits<float>::infinity());
    store.flush();
    const json expected = json::parse(R"({"version": 1, "values": {
        "money": {"t": "int", "v": 5},
        "master": {"t": "float", "v": -5.0},
        "c_0": {"t": "bool", "v": true},
        "laungage": {"t": "string", "v": "jp"},
        "ninf": {"t": "float", "v": "-inf"}}})");
    EXPECT_EQ(json::parse(readText(path())), expected);
    // nlohmann compares 5 and 5.0 as equal, so the comparison above would not notice an int
    // written as a float.
    EXPECT_TRUE(json::parse(readText(path()))["values"]["money"]["v"].is_number_integer());
}

TEST_F(StorageSaveStore, RefusesNaNAndInvalidUtf8) {
    SaveStore store(path());
    store.save("master", -3.0f);
    Log::clear();
    // Each of these three saves is refused with an error line. The NaN must also leave the earlier
    // -3 in place instead of erasing it.
    store.save("master", std::numeric_limits<float>::quiet_NaN());
    store.save("bad\xff", 1);
    store.save("text", std::string("\xC3\x28"));
    EXPECT_EQ(Log::errors().size(), 3u);

    SaveStore reopened(path());
    EXPECT_EQ(reopened.load("master", 0.0f), -3.0f);
    EXPECT_FALSE(reopened.exists("bad\xff"));
    EXPECT_FALSE(reopened.exists("text"));
}

TEST_F(StorageSaveStore, DamagedFileLoadsBackupAndKeepsTheCopy) {
    {
        SaveStore store(path());
        store.save("money", 5);
        store.flush();           // a write still waiting would give way to the next one
        store.save("money", 7);  // the backup now holds 5
    }
    // Without this wait a late background write could replace the damaged text put there next.
    engine::StoreWriter::flush();  // the writes are on the disk
    writeText(path(), R"({"version": 1, "values": {"money": {"t": "int", "v": 7)");
    Log::clear();

    SaveStore store(path());
    EXPECT_EQ(store.load("money", 0), 5);
    EXPECT_EQ(Log::errors().size(), 1u);
    EXPECT_EQ(filesStartingWith("save.json.damaged-").size(), 1u);

    store.save("money", 9);
    EXPECT_EQ(SaveStore(path()).load("money", 0), 9);
}

// Valid JSON that this store never writes counts as damage too: one bad
// entry is enough, as it means the file cannot be trusted.
TEST_F(StorageSaveStore, WrongLayoutIsDamage) {
    // 3000000000 exceeds the int limit 2147483647, and 1e300 exceeds the largest float, about
    // 3.4e38. The text "nan" is refused although "-inf" is a legal float value. In the last entry
    // "ok" is sound by itself, yet it must be dropped along with the broken "m".
    const char* layouts[] = {
        R"([{"money": 5}])",
        R"({"money": 5})",
        R"({"version": 2, "values": {}})",
        R"({"version": 1, "values": []})",
        R"({"version": 1, "values": {"money": 5}})",
        R"({"version": 1, "values": {"money": {"t": "int", "v": 1.5}}})",
        R"({"version": 1, "values": {"money": {"t": "int", "v": 3000000000}}})",
        R"({"version": 1, "values": {"m": {"t": "float", "v": 1e300}}})",
        R"({"version": 1, "values": {"m": {"t": "float", "v": "nan"}}})",
        R"({"version": 1, "values": {"m": {"t": "bool", "v": 1}}})",
        R"({"version": 1, "values": {"m": {"t": "double", "v": 1.0}}})",
        R"({"version": 1, "values": {"ok": {"t": "int", "v": 1}, "m": {"t": "string"}}})",
    };
    for (const char* layout : layouts) {
        // The layouts are written directly, so no backup exists and the store starts empty.
        writeText(path(), layout);
        Log::clear();
        SaveStore store(path());
        EXPECT_FALSE(store.exists("money")) << layout;
        EXPECT_FALSE(store.exists("ok")) << layout;
        EXPECT_EQ(Log::errors().size(), 1u) << layout;
        EXPECT_FALSE(fs::exists(path())) << layout;
    }
    EXPECT_EQ(filesStartingWith("save.json.damaged-").size(), std::size(layouts));
}

TEST_F(StorageSaveStore, FailedWriteKeepsValueForTheSessionAndTheNextSaveRetries) {
    // The store's folder turns into a plain file: writes fail, root or not.
    const std::string folder = file("data");
    const std::string p = folder + "/save.json";
    fs::create_directory(folder);
    SaveStore store(p);
    store.save("money", 1);
    store.flush();
    fs::rename(folder, folder + ".away");
    writeText(folder, "");
    Log::clear();

    store.save("money", 2);
    // flush waits for the attempt; before it lastWriteFailed could still describe the earlier
    // write.
    store.flush();
    EXPECT_TRUE(store.lastWriteFailed());
    EXPECT_EQ(Log::errors().size(), 1u);
    EXPECT_EQ(store.load("money", 0), 2) << "the value holds for the session";

    fs::remove(folder);
    fs::rename(folder + ".away", folder);
    EXPECT_EQ(SaveStore(p).load("money", 0), 1) << "the file still holds the last good write";
    // A save writes the whole set of values, not just the changed key, so saving b_3 also carries
    // the money value 2 that failed before.
    store.save("b_3", 1);
    SaveStore reopened(p);
    EXPECT_EQ(reopened.load("money", 0), 2) << "the next save wrote what the failed one could not";
    EXPECT_EQ(reopened.load("b_3", 0), 1);
}
