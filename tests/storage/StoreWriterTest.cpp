// Saves written off the game thread: in order, the newest content of a file
// winning, outcomes told on the game thread, readers never seeing a stale
// file; and actions that write once whatever the number of keys.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/JsonFile.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoreWriter.h"
#include "storage/StorageTempDir.h"

using engine::JsonFile;
using engine::Log;
using engine::SaveStore;
using engine::SettingsStore;
using engine::StoreWriter;
using json = nlohmann::json;
namespace fs = std::filesystem;

class StorageWriter : public StorageTempDir {
protected:
    // The flush comes first, so no queued write runs after the base class has removed the folder.
    // The hook is static and would otherwise stay in place for the next test.
    void TearDown() override {
        StoreWriter::flush();
        JsonFile::setFaultHook({});
        StorageTempDir::TearDown();
    }
    // Tests compare this with an earlier reading, not with a fixed number, because the count
    // belongs to the writer and not to one store.
    static uint64_t submitted() { return StoreWriter::figures().submitted; }
};

TEST_F(StorageWriter, WritesHappenOffTheGameThreadInOrderAndTellTheirOutcomeThere) {
    // The test needs a second thread: a write run on this one would wait in the hook below for a
    // release that this thread only sets later.
    ASSERT_TRUE(StoreWriter::background());
    const std::string a = file("a.json"), b = file("b.json");
    const auto game = std::this_thread::get_id();
    // Guards order, which the hook fills on the writer's thread while this thread polls its size.
    std::mutex m;
    std::vector<std::string> order;
    auto started = [&] {
        std::lock_guard lock(m);
        return order.size();
    };
    std::atomic<bool> onGameThread{false};
    // Holds the writer inside the first write until the others are queued.
    std::atomic<bool> release{false};
    // Only the Begin step is recorded, so a write adds one entry to order. The entry goes in
    // before the wait, which is how the loop below learns that the first write has started. The
    // later write of a.json passes straight through, as release is true by then.
    JsonFile::setFaultHook([&](const std::string& path, JsonFile::WriteStep step) {
        if (step != JsonFile::WriteStep::Begin) return;
        onGameThread = onGameThread || std::this_thread::get_id() == game;
        {
            std::lock_guard lock(m);
            order.push_back(fs::path(path).filename().string());
        }
        while (path == a && !release) std::this_thread::yield();
    });
    std::vector<std::pair<std::string, bool>> heard;
    // The names need no lock, since outcomes are expected on the game thread, the one that reads
    // them.
    const int listener = JsonFile::addWriteListener([&](const std::string& p, bool ok) {
        EXPECT_EQ(std::this_thread::get_id(), game);
        heard.emplace_back(fs::path(p).filename().string(), ok);
    });

    StoreWriter::submit(a, [] { return json{{"n", 1}}; });
    while (started() == 0) std::this_thread::yield();  // the first write runs
    StoreWriter::submit(b, [] { return json{{"n", 1}}; });
    StoreWriter::submit(a, [] { return json{{"n", 2}}; });
    // With the first write held, b and a with n = 2 are waiting. This content takes the place of n
    // = 2, so four submissions give three writes: a, b, a.
    StoreWriter::submit(a, [] { return json{{"n", 3}}; });  // replaces the one still waiting
    StoreWriter::pump();
    EXPECT_TRUE(heard.empty()) << "nothing has finished yet";
    // Must come before the flush, which would otherwise wait for a write that is still held in the
    // hook.
    release = true;
    StoreWriter::flush();
    // The listener refers to locals of this test, so it has to go before they do.
    JsonFile::removeWriteListener(listener);

    EXPECT_FALSE(onGameThread);
    EXPECT_EQ(order, (std::vector<std::string>{"a.json", "b.json", "a.json"}));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(JsonFile::readRecovering(a, nullptr), json({{"n", 3}}));
    // The backup is the content before the last write. It is 1 and not 2, because n = 2 was
    // replaced before it reached the disk.
    EXPECT_EQ(json::parse(readText(JsonFile::backupPath(a))), json({{"n", 1}}));
}

TEST_F(StorageWriter, AStoreOpenedAgainSeesTheLastSave) {
    SaveStore store(file("save.json"));
    for (int i = 1; i <= 50; ++i) {
        store.save("money", i);
        // No flush stands between the save and the second store, so opening a file has to take
        // account of a write that is still on its way. The fifty rounds vary the timing.
        EXPECT_EQ(SaveStore(file("save.json")).load("money", 0), i);
    }
}

TEST_F(StorageWriter, AnActionWritesOnceAndOnlyWhenItEnds) {
    SaveStore store(file("save.json"));
    store.save("money", 100);
    store.flush();
    // Read after the flush, so the write of money = 100 is already counted.
    const uint64_t before = submitted();
    {
        // The action lasts as long as this object: the changes made below are handed to the writer
        // once, when the scope closes.
        SaveStore::Action buy(store);
        store.save("money", 40);
        {
            SaveStore::Action inner(store);  // nested: still the outer action's write
            store.save("b_3", 1);
            store.setSection("run", {{"coins", 5}});
        }
        EXPECT_EQ(submitted(), before);
        EXPECT_EQ(store.load("money", 0), 40) << "the values hold at once";
        // A flush does not cut an open action short: the file still says 100 while the store
        // already answers 40.
        store.flush();
        EXPECT_EQ(SaveStore(file("save.json")).load("money", 0), 100) << "the file waits for the action's end";
    }
    EXPECT_EQ(submitted(), before + 1);
    SaveStore reopened(file("save.json"));
    EXPECT_EQ(reopened.load("money", 0), 40);
    EXPECT_EQ(reopened.load("b_3", 0), 1);
    ASSERT_NE(reopened.section("run"), nullptr);
    EXPECT_EQ(*reopened.section("run"), json({{"coins", 5}}));

    {
        SettingsStore settings(file("settings.json"));
        // Declared after the store and so destroyed before it, which means the action ends while
        // its store still exists. The three values add one submission, making before + 2.
        SettingsStore::Action init(settings);
        settings.setInt("MyData", 1);
        settings.setInt("UnlockPotato", 0);
        settings.setInt("UnlockBean", 0);
    }
    EXPECT_EQ(submitted(), before + 2);
    EXPECT_EQ(SettingsStore(file("settings.json")).getInt("MyData"), 1);
}

TEST_F(StorageWriter, ASaveThatChangesNothingWritesNothing) {
    SaveStore store(file("save.json"));
    store.save("money", 5);
    store.setSection("run", {{"coins", 1}});
    const uint64_t before = submitted();
    store.save("money", 5);
    store.setSection("run", {{"coins", 1}});
    store.removeSection("none");
    // No flush is needed for this check, as the count goes up when content is handed over, not
    // when it reaches the disk.
    EXPECT_EQ(submitted(), before);
    store.removeSection("run");
    store.flush();
    EXPECT_EQ(SaveStore(file("save.json")).section("run"), nullptr);
    EXPECT_EQ(json::parse(readText(file("save.json"))).count("sections"), 0u) << "no sections, no member";
}

// The reader refuses files over its limit; a write that large would leave a
// save that no start can read. The file in place stays, and the outcome is
// a failure the player is told of.
TEST_F(StorageWriter, AFileTooLargeToReadBackIsNotWrittenAndTheOldOneStays) {
    const std::string path = file("save.json");
    SaveStore store(path);
    store.save("money", 7);
    store.flush();
    const std::string before = readText(path);
    // Leaves only the error of the oversized write to be counted below.
    Log::clear();
    std::vector<bool> heard;
    const int listener = JsonFile::addWriteListener([&](const std::string& p, bool ok) {
        if (p == path) heard.push_back(ok);
    });
    // The string alone is as long as the limit, so the quotes and the other members push the file
    // over it.
    store.save("huge", std::string(JsonFile::kMaxFileBytes, 'x'));
    store.flush();
    JsonFile::removeWriteListener(listener);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(store.lastWriteFailed());
    ASSERT_EQ(Log::errors().size(), 1u);
    EXPECT_NE(Log::errors()[0].find("too large to read back"), std::string::npos) << Log::errors()[0];
    EXPECT_EQ(readText(path), before);
    // The refused write leaves no temporary file behind either.
    EXPECT_FALSE(fs::exists(JsonFile::tempPath(path)));
}

TEST_F(StorageWriter, FilesAreCompactJson) {
    SaveStore store(file("save.json"));
    store.save("money", 5);
    store.save("laungage", "en");
    store.flush();
    // Members come out sorted by key, not in the order of saving: laungage stands before money
    // although it was saved second. Each value carries its type in "t", and the version follows
    // the values.
    EXPECT_EQ(readText(file("save.json")),
              R"({"values":{"laungage":{"t":"string","v":"en"},"money":{"t":"int","v":5}},"version":1})");
}
