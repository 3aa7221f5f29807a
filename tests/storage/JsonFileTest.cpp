/*
 * Exercises reading and writing a JSON file so that a crash or damage costs as little data as
 * possible. writeAtomic goes through a temporary file and keeps the previous content as a backup.
 * readRecovering takes the file if it parses and passes the caller's shape check; a damaged file
 * is moved aside and the backup tried, and an empty optional comes back when neither loads. The
 * tests stage damaged or half-written states on disk, then check the returned value, the files
 * left behind and the error lines in Log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/JsonFile.h"
#include "storage/StorageTempDir.h"

using engine::JsonFile;
using engine::Log;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
// The shape check handed to readRecovering: valid JSON that is not an object, such as [1, 2, 3],
// is then treated as damage.
bool isObject(const json& j) { return j.is_object(); }
}  // namespace

class StorageJsonFile : public StorageTempDir {};

TEST_F(StorageJsonFile, WriteReplacesFileAndKeepsPreviousAsBackup) {
    const std::string path = file("data.json");
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 1}}));
    EXPECT_FALSE(fs::exists(JsonFile::backupPath(path)));
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 2}}));

    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 2}}));
    EXPECT_EQ(json::parse(readText(JsonFile::backupPath(path))), json({{"a", 1}}));
    EXPECT_FALSE(fs::exists(JsonFile::tempPath(path)));
    EXPECT_TRUE(Log::errors().empty());
}

TEST_F(StorageJsonFile, MissingFileIsAFreshInstallNotAnError) {
    EXPECT_FALSE(JsonFile::readRecovering(file("data.json"), isObject).has_value());
    EXPECT_TRUE(Log::errors().empty());
    EXPECT_TRUE(fs::is_empty(dir_));
}

struct Damage {
    const char* name;
    std::string content;
};
// gtest prints the parameter through this; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class StorageJsonFileDamage : public StorageTempDir, public ::testing::WithParamInterface<Damage> {};

// A damaged file is moved aside untouched, one error line names it, and the
// backup loads when there is one.
TEST_P(StorageJsonFileDamage, KeptAsideAndBackupLoads) {
    const std::string path = file("data.json");
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 1}}));
    // Two writes are needed: the second turns {"a": 1} into the backup, and then the main file,
    // holding 2, is overwritten with the damage. Getting 1 back proves that the backup was read.
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 2}}));
    writeText(path, GetParam().content);
    Log::clear();

    auto loaded = JsonFile::readRecovering(path, isObject);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, json({{"a", 1}}));

    auto errors = Log::errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    auto damaged = filesStartingWith("data.json.damaged-");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(readText(damaged[0]), GetParam().content);
    // Loading from the backup does not put a new main file in place; that waits for the next
    // write.
    EXPECT_FALSE(fs::exists(path));
}

TEST_P(StorageJsonFileDamage, WithoutBackupDefaultsLoadAndCopyIsKept) {
    const std::string path = file("data.json");
    // No backup exists here, since the file is written directly and not through writeAtomic.
    writeText(path, GetParam().content);

    EXPECT_FALSE(JsonFile::readRecovering(path, isObject).has_value());
    EXPECT_EQ(Log::errors().size(), 1u);
    auto damaged = filesStartingWith("data.json.damaged-");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(readText(damaged[0]), GetParam().content);

    // The next write starts a new file and leaves the damaged copy alone.
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 3}}));
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 3}}));
    EXPECT_EQ(readText(damaged[0]), GetParam().content);
}

// The explicit length 10 keeps the leading NUL byte: built from the bare literal, the string would
// end at once and repeat the Empty case. WrongShape parses and fails in isObject alone. The last
// argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Storage, StorageJsonFileDamage,
                         ::testing::Values(Damage{"Garbage", std::string("\x00\x13garbage\xff", 10)},
                                           Damage{"Truncated", R"({"a": {"b": [1, 2)"},
                                           Damage{"WrongShape", "[1, 2, 3]"}, Damage{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Things at the file's name that cannot be read as a file: each counts as a
// damaged file (never an exception, never a hang on a pipe, never an endless
// read), is moved aside, and the backup loads.
TEST_F(StorageJsonFile, UnreadableEntriesAreDamageAndTheBackupLoads) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"folder with a file in it",
         [](const std::string& p) {
             fs::create_directory(p);
             writeText(p + "/x", "1");
         }},
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
        {"unreadable file",
         [](const std::string& p) {
             writeText(p, R"({"a": 9})");
             fs::permissions(p, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(std::string(c.name) + ".json");
        ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 1}}));
        ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 2}}));  // the backup holds 1
        // The name has to be free, or create_directory, mkfifo and create_symlink could not put
        // their entry there; the backup stays.
        fs::remove(path);
        c.make(path);
        // root reads any file whatever its permissions: then it is no damage.
        const bool readable = std::string(c.name) == "unreadable file" && ::geteuid() == 0;
        Log::clear();

        auto loaded = JsonFile::readRecovering(path, isObject);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, json({{"a", readable ? 9 : 1}}));
        // As root the file loads as 9 and nothing is moved aside, so the damage checks below do
        // not apply.
        if (readable) continue;
        EXPECT_EQ(Log::errors().size(), 1u);
        EXPECT_EQ(filesStartingWith(std::string(c.name) + ".json.damaged-").size(), 1u);
        std::error_code ec;
        // symlink_status looks at the link itself. A plain exists(path) follows it, so a dangling
        // link still in place would wrongly pass as gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path, ec))) << "kept aside";
        ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 3}}));
        EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 3}}));
    }
}

TEST_F(StorageJsonFile, BackupDamagedTooLoadsDefaultsWithOneErrorLine) {
    const std::string path = file("data.json");
    writeText(path, "{oops");
    writeText(JsonFile::backupPath(path), "[]");

    EXPECT_FALSE(JsonFile::readRecovering(path, isObject).has_value());
    // Two files are moved aside, yet the whole recovery reports a single error line.
    EXPECT_EQ(Log::errors().size(), 1u);
    EXPECT_EQ(filesStartingWith("data.json.damaged-").size(), 1u);
    EXPECT_EQ(filesStartingWith("data.json.bak.damaged-").size(), 1u);
}

TEST_F(StorageJsonFile, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    const std::string path = file("data.json");
    for (const char* text : {"first", "second", "third"}) {
        writeText(path, text);
        EXPECT_FALSE(JsonFile::readRecovering(path, isObject).has_value());
    }
    std::vector<std::string> contents;
    for (const auto& p : filesStartingWith("data.json.damaged-")) contents.push_back(readText(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

// A write cut off before its first rename leaves a partial .tmp beside the
// last good file; one cut off between the renames leaves only the backup.
TEST_F(StorageJsonFile, CutOffWriteLoadsTheLastGoodFile) {
    const std::string path = file("data.json");
    const std::string tmp = JsonFile::tempPath(path);
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 1}}));
    writeText(tmp, R"({"a": 2, "b)");
    // The partial temporary file is ignored, not loaded as newer data and not reported as damage.
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 1}}));

    // Stages the second cut-off: the old file has already become the backup and the new one has
    // not taken its name. A missing main file with a backup is therefore no error.
    fs::rename(path, JsonFile::backupPath(path));
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 1}}));
    EXPECT_TRUE(Log::errors().empty());
    EXPECT_TRUE(filesStartingWith("data.json.damaged-").empty());

    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 3}}));
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 3}}));
    EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(StorageJsonFile, FailedWriteLeavesTheFileAsItWasAndIsHeard) {
    // A name that fits but leaves no room for ".tmp" makes the write fail
    // even for root, who ignores permissions.
    const std::string path = file(longName());
    writeText(path, R"({"a": 1})");
    std::vector<bool> heard;
    // The callback holds a reference to heard, so it has to be removed before that vector goes out
    // of scope.
    const int listener = JsonFile::addWriteListener([&](const std::string& p, bool ok) {
        if (p == path) heard.push_back(ok);
    });

    EXPECT_FALSE(JsonFile::writeAtomic(path, {{"a", 2}}));
    JsonFile::removeWriteListener(listener);
    EXPECT_EQ(Log::errors().size(), 1u);
    // The temporary name fails first, before the old file is renamed to the backup, so the text
    // still stands under its own name.
    EXPECT_EQ(readText(path), R"({"a": 1})");
    EXPECT_EQ(heard, std::vector<bool>{false});
}

// What stands at the backup's or the temporary file's name never blocks a
// save: folders are kept aside (one error line each), a link at the
// temporary name is not written through.
TEST_F(StorageJsonFile, WhatBlocksTheWriteIsMovedAsideAndTheWriteGoesThrough) {
    const std::string path = file("data.json");
    const std::string victim = file("victim.txt");
    writeText(victim, "untouched");
    ASSERT_TRUE(JsonFile::writeAtomic(path, {{"a", 1}}));
    // Only one write has happened, so no backup exists yet and both names can become folders. Each
    // holds a file, so that the test can tell moved content from a folder deleted and made anew.
    for (const std::string& name : {JsonFile::tempPath(path), JsonFile::backupPath(path)}) {
        fs::create_directory(name);
        writeText(name + "/inside", "kept");
    }
    Log::clear();
    std::vector<bool> heard;
    const int listener = JsonFile::addWriteListener([&](const std::string&, bool ok) { heard.push_back(ok); });

    EXPECT_TRUE(JsonFile::writeAtomic(path, {{"a", 2}}));
    EXPECT_EQ(Log::errors().size(), 2u);
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 2}}));
    EXPECT_EQ(json::parse(readText(JsonFile::backupPath(path))), json({{"a", 1}}));
    for (const char* prefix : {"data.json.tmp.damaged-", "data.json.bak.damaged-"}) {
        auto kept = filesStartingWith(prefix);
        ASSERT_EQ(kept.size(), 1u) << prefix;
        EXPECT_EQ(readText(kept[0] + "/inside"), "kept");
    }

    // Opening the link for writing would change victim.txt, the file it points to.
    fs::create_symlink(victim, JsonFile::tempPath(path));
    EXPECT_TRUE(JsonFile::writeAtomic(path, {{"a", 3}}));
    JsonFile::removeWriteListener(listener);
    EXPECT_EQ(readText(victim), "untouched");
    EXPECT_EQ(JsonFile::readRecovering(path, isObject), json({{"a", 3}}));
    // The listener was added after the first write, so it hears the two later ones.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(StorageJsonFile, WriteIntoMissingFolderFails) {
    EXPECT_FALSE(JsonFile::writeAtomic(file("no/such/folder/data.json"), json::object()));
    EXPECT_EQ(Log::errors().size(), 1u);
}

// nlohmann's dump() throws by default on text that is not valid UTF-8, so such strings have to be
// caught before they reach it.
TEST(StorageJsonFileText, ValidUtf8) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"セーブデータ", true},
        {"\xF0\x9F\x8E\xAE", true},   // 4-byte sequence
        {"\xC3\x28", false},          // bad continuation
        {"\xE3\x81", false},          // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong, 3 bytes
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\x80", false},              // stray continuation
    };
    for (const auto& c : cases) EXPECT_EQ(JsonFile::validUtf8(c.text), c.valid) << c.text;
}

TEST(StorageJsonFileText, ReadIntRange) {
    struct Case {
        json value;
        bool ok;
        int expected;
    };
    // The limits of a 32-bit int pass and one step beyond fails. 18446744073709551615 is kept as
    // an unsigned 64-bit number; cast to a signed one it would become -1 and slip through a range
    // check. 1.5 is not rounded and the string "1" is not converted. The lowest value is spelled
    // -2147483647 - 1 because 2147483648 does not fit an int before the minus applies.
    const Case cases[] = {
        {json::parse("2147483647"), true, 2147483647},
        {json::parse("-2147483648"), true, -2147483647 - 1},
        {json::parse("2147483648"), false, 0},
        {json::parse("-2147483649"), false, 0},
        {json::parse("18446744073709551615"), false, 0},
        {json::parse("1.5"), false, 0},
        {json("1"), false, 0},
    };
    for (const auto& c : cases) {
        int out = 0;
        EXPECT_EQ(JsonFile::readInt(c.value, out), c.ok) << c.value.dump();
        if (c.ok) {
            EXPECT_EQ(out, c.expected);
        }
    }
}
