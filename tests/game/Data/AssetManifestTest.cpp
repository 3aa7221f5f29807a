// A copy of the game's assets with one part missing or damaged: the game
// stops at the start with one line that names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Data/AssetLookup.h"
#include "Data/AssetManifest.h"
#include "support/HeadlessEngine.h"

using namespace Quillbrook::Mirelight;
namespace fs = std::filesystem;

// A sample of each kind stands for the whole list. The check on the undamaged assets matters for
// the next test too: only if the shipped tree passes can a refusal there be put down to the damage
// done.
TEST(GameAssetManifest, ListsTheFilesOfEveryKindTheGameReads) {
    const auto& files = AssetManifest::files();
    for (const char* f : {"data/events.txt", "data/items.json", "events/stage2.story", "audio/sfx/Miss.sfx",
                          "audio/music/Home.mml", "art/ui/hub.art"})
        EXPECT_NE(std::find(files.begin(), files.end(), f), files.end()) << f;
    std::string error;
    EXPECT_TRUE(AssetManifest::check(assetsRoot(), &error)) << error;
}

TEST(GameAssetManifest, AMissingOrDamagedPartStopsTheStartNamingIt) {
    const struct {
        const char* file;
        // Gets the full path of the file inside the copy, so the shipped assets stay as they are.
        std::function<void(const std::string&)> damage;
        const char* why;
    } cases[] = {
        {"data/events.txt", [](const std::string& p) { fs::remove(p); }, "is missing"},
        {"data/events.txt", [](const std::string& p) { std::ofstream(p, std::ios::trunc); }, "is empty"},
        {"data/events.txt", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "\n\n"; },
         "lists no events"},
        {"events/stage3.story", [](const std::string& p) { fs::remove(p); }, "is missing"},
        {"audio/sfx/Miss.sfx", [](const std::string& p) { fs::remove(p); }, "is missing"},
        {"audio/music/Stage2.mml", [](const std::string& p) { fs::remove(p); }, "is missing"},
        {"art/ui/gallery.art", [](const std::string& p) { fs::remove(p); }, "is missing"},
        {"data/tips.txt", [](const std::string& p) { fs::remove(p), ::mkfifo(p.c_str(), 0600); },
         "is a named pipe, not a regular file"},
        {"data/credits.txt",
         [](const std::string& p) { std::ofstream(p, std::ios::app) << std::string(5u << 20, 'x'); },
         "over the limit of 4 MB"},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        const std::string root = dir.str() + "/assets";
        // Each case starts from a whole copy. Damage left from the case before would be reported
        // in its place, and fs::copy fails on files that already exist.
        fs::remove_all(root);
        fs::copy(assetsRoot(), root, fs::copy_options::recursive);
        c.damage(root + "/" + c.file);
        // The timeout covers a start that hangs, as opening a pipe nobody writes to would. It then
        // exits with 124, which fails the check for 2. The redirect empties err.txt on each run,
        // so no line of an earlier case is counted.
        const std::string cmd = "MIRELIGHT_ASSETS_DIR=" + root + " timeout 60 " + MIRELIGHT_BINARY +
                                " --headless --frames 5 --data-dir " + dir.str() + "/data 2>" + dir.str() + "/err.txt";
        const int rc = std::system(cmd.c_str());
        // system() returns a wait status, not the exit code; -1 stands for a shell that did not
        // exit normally.
        EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 2) << c.file << " " << c.why;
        std::ifstream err(dir.str() + "/err.txt");
        std::vector<std::string> said;
        // Info lines may appear in any number; everything else on stderr counts as part of the
        // refusal.
        for (std::string line; std::getline(err, line);)
            if (line.rfind("[info]", 0) != 0) said.push_back(line);
        // An ASSERT, because the checks below read said[0].
        ASSERT_EQ(said.size(), 1u) << c.file << ": " << (said.empty() ? "" : said.back());
        EXPECT_EQ(said[0].rfind("mirelight: " + root + "/" + c.file + ": ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(c.why), std::string::npos) << said[0];
    }
}
