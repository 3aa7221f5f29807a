// Reading and writing only regular files, within a size limit, and the log
// that stays bounded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "support/HeadlessEngine.h"

using engine::Log;
using engine::RegularFile;

TEST(CoreRegularFile, OnlyARegularFileWithinTheLimitIsRead) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    std::ofstream(d + "/ok.txt") << "hello";
    std::ofstream(d + "/big.txt") << std::string(2000, 'x');
    std::filesystem::create_directory(d + "/folder");
    ASSERT_EQ(::mkfifo((d + "/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(d + "/ok.txt", d + "/link");
    const struct {
        std::string path;
        const char* why;  // empty: it reads
    } cases[] = {
        {d + "/ok.txt", ""},
        {d + "/link", ""},
        {d + "/missing.txt", "is missing"},
        {d + "/folder", "is a folder, not a file"},
        {d + "/pipe", "is a named pipe, not a regular file"},
        {"/dev/zero", "is a device, not a regular file"},
        {d + "/big.txt", "is 2000 bytes, over the limit of 1000 bytes"},
    };
    for (const auto& c : cases) {
        std::string text = "kept", error;
        const bool ok = RegularFile::read(c.path, text, &error, 1000);
        EXPECT_EQ(ok, std::string(c.why).empty()) << c.path;
        if (ok) EXPECT_EQ(text, "hello");
        else EXPECT_EQ(error, c.path + ": " + c.why);
    }
    // Writing: nothing there or a regular file, never a pipe or a folder.
    EXPECT_EQ(RegularFile::whyNotWritable(d + "/new.txt"), "");
    EXPECT_EQ(RegularFile::whyNotWritable(d + "/ok.txt"), "");
    EXPECT_EQ(RegularFile::whyNotWritable(d + "/pipe"), "is a named pipe, not a regular file");
    EXPECT_EQ(RegularFile::whyNotWritable(d + "/folder"), "is a folder, not a file");
}

TEST(CoreLogFile, TheLogKeepsOneOldFileAndStaysBounded) {
    testing_support::TempDir dir;
    const std::string path = dir.str() + "/mirelight.log";
    const std::string old = Log::oldFilePath(path);
    Log::setEcho(false);
    Log::openFile(path);
    ASSERT_TRUE(Log::fileOpen());
    const std::string line(1000, 'a');
    // Three and a half times the limit: the log turns over three times.
    const size_t lines = Log::kMaxFileBytes * 7 / 2 / line.size();
    for (size_t i = 0; i < lines; ++i) Log::info(line + std::to_string(i));
    Log::info("last line");
    Log::closeFile();
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LT(fs::file_size(path), Log::kMaxFileBytes);
    EXPECT_GE(fs::file_size(old), Log::kMaxFileBytes);
    EXPECT_LT(fs::file_size(old), Log::kMaxFileBytes + 2 * line.size());
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir.str())) files += e.is_regular_file();
    EXPECT_EQ(files, 2u) << "the log and one old log, nothing more";
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("last line"), std::string::npos);

    // A full log left by the last run turns over when it is opened again.
    std::ofstream(path, std::ios::trunc) << std::string(Log::kMaxFileBytes, 'b');
    Log::openFile(path);
    Log::info("new run");
    Log::closeFile();
    EXPECT_LT(fs::file_size(path), 100u);
    EXPECT_EQ(fs::file_size(old), Log::kMaxFileBytes);

    // A named pipe in its place is not opened (that would wait for a reader).
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Log::openFile(path);
    EXPECT_FALSE(Log::fileOpen());
    Log::info("to the terminal only");
    Log::setEcho(true);
}
