// One copy of the game per data folder: a second one says so and leaves
// without writing; the lock of a copy that died is free again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "engine/platform/Platform.h"
#include "support/GameBinary.h"
#include "support/HeadlessEngine.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so the child gets the
// same environment as the test.
extern char** environ;

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {
// Name, size and time of every file in the folder.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> listing(const fs::path& dir) {
    // A map sorts by name, so two listings compare equal whatever order the directory is read in.
    // Subfolders count as size 0, because asking for the file size of a directory is an error.
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return out;
}

// A file that cannot be opened reads as an empty string, which lets the wait loop below poll
// before the lock file exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(DataFolderLock, ASecondCopySaysSoAndLeavesWithoutWriting) {
    TempDir data, out;
    // A complete run first fills the folder, so the comparison later has real files to watch.
    ASSERT_EQ(testing_support::runGameBinary("--headless --scene Stage1 --frames 3 --data-dir " + data.str() +
                                             " > /dev/null 2>&1"),
              0);
    // This process stands for the first copy.
    std::string holder;
    ASSERT_TRUE(engine::platform::lockDataFolder(data.str(), &holder));
    // Taken after locking, so whatever the lock itself writes is already part of the picture.
    const auto before = listing(data.path());

    // The report and the captured output go to a second folder; in the data folder they would
    // change the listing themselves.
    const int rc =
        testing_support::runGameBinary("--headless --scene Stage1 --frames 3 --data-dir " + data.str() + " --report " +
                                       out.str() + "/report.json > " + out.str() + "/out.txt 2>&1");
    EXPECT_EQ(rc, 2);
    const std::string said = readAll(out.path() / "out.txt");
    EXPECT_NE(said.find("is in use by another copy of the game (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << said;
    EXPECT_EQ(listing(data.path()), before) << "nothing in the folder changed";
    EXPECT_FALSE(fs::exists(out.path() / "report.json"));

    // The same command that was refused must succeed once the lock is given back.
    engine::platform::unlockDataFolder();
    EXPECT_EQ(testing_support::runGameBinary("--headless --scene Stage1 --frames 3 --data-dir " + data.str() +
                                             " > /dev/null 2>&1"),
              0);
}

TEST(DataFolderLock, TheLockOfACopyThatDiedIsFree) {
    TempDir data;
    // Both strings need names because argv keeps pointers into them until the spawn.
    const std::string bin = MIRELIGHT_BINARY;
    const std::string dir = data.str();
    // The frame count is far more than the test waits for, so the copy is still running when it is
    // killed.
    const char* argv[] = {bin.c_str(), "--headless", "--scene",   "Title", "--frames",
                          "100000000", "--data-dir", dir.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t first = 0;
    // Spawned directly and not through a shell, so first is the process id of the game itself: the
    // id expected in the lock file and the one to kill.
    ASSERT_EQ(posix_spawn(&first, bin.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The lock file names its holder once it is taken.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Without this wait the next run could start before the first copy holds the lock and take it
    // itself. The deadline keeps a copy that never starts from hanging the test.
    while (readAll(data.path() / "mirelight.lock").find(std::to_string(first)) == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_EQ(testing_support::runGameBinary("--headless --scene Stage1 --frames 3 --data-dir " + dir +
                                             " > /dev/null 2>&1"),
              2)
        << "the first copy runs";
    ::kill(first, SIGKILL);
    // Waiting until the process is really gone matters here, as kill returns before the death is
    // complete and the lock might still be held.
    int status = 0;
    ::waitpid(first, &status, 0);
    // Shows that the copy died from the signal and did not exit by itself, which would have let it
    // release the lock in the normal way.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(testing_support::runGameBinary("--headless --scene Stage1 --frames 3 --data-dir " + dir +
                                             " > /dev/null 2>&1"),
              0)
        << "the system freed the lock of the copy that died";
}
