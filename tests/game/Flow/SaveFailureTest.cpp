// Saves that cannot be read or written: the game starts anyway, tells the
// player once, keeps what it could not write and writes it with the next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Flow/SaveNoticeScript.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreWriter.h"
#include "engine/ui/UIText.h"
#include "support/GameBinary.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// Turns the data folder into a plain file, so that every write into it fails
// (root included), and back.
class BrokenFolder {
public:
    explicit BrokenFolder(const std::string& folder) : folder_(folder) {}
    void breakIt() {
        fs::rename(folder_, away_.str() + "/data");
        std::ofstream(folder_) << "";
    }
    void mend() {
        fs::remove(folder_);
        fs::rename(away_.str() + "/data", folder_);
    }

private:
    std::string folder_;
    TempDir away_;
};
}  // namespace

TEST(GameSaves, AFolderWhereTheSaveShouldBeIsSetAsideAndTheGameStarts) {
    TempDir dir;
    fs::create_directories(dir.path() / "save.json");
    std::ofstream(dir.path() / "save.json" / "note.txt") << "kept";
    const std::string report = dir.str() + "/report.json";
    ASSERT_EQ(testing_support::runGameBinary("--headless --scene Stage1 --frames 5 --data-dir " + dir.str() +
                                             " --report " + report + " 2>/dev/null"),
              0);
    nlohmann::json r = readJson(report);
    ASSERT_EQ(r["errors"].size(), 1u) << r["errors"];
    EXPECT_NE(r["errors"][0].get<std::string>().find("save.json is damaged (a folder, not a file)"), std::string::npos);
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("save.json.damaged-", 0) == 0) kept += fs::exists(e.path() / "note.txt");
    EXPECT_EQ(kept, 1) << "the folder is kept aside with what it held";
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "save.json")) << "leaving the run saved the coins anew";
}

TEST(GameSaves, AFailedSaveIsShownOnceInTheLanguageAndTheNextSaveWritesIt) {
    GameRun run;
    engine::StoreWriter::flush();  // the run's first saves are on the disk before the folder breaks
    SaveNoticeScript* notice = SaveNoticeScript::instance;
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShowing());
    BrokenFolder folder(run.dir().str());
    GameManager::laungage = 1;
    GameManager::Money = 120;

    folder.breakIt();
    GameManager::SaveMoney();
    engine::SaveStore::global().flush();  // the write went to the background; its outcome is told now
    run.frames(1);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_TRUE(notice->m_panel->activeSelf());
    EXPECT_EQ(notice->m_text->text(), SaveNoticeScript::NoticeText(1));
    GameManager::SaveMoney();  // still failing: no second notice
    engine::SaveStore::global().flush();
    EXPECT_EQ(notice->reportState(),
              (nlohmann::json{{"failedWrites", 2}, {"noticesShown", 1}, {"failing", true}, {"showing", true}}));
    engine::SceneManager::loadScene("Stage1");  // the notice stays over a scene change
    run.frames(2);
    EXPECT_EQ(SaveNoticeScript::instance, notice);
    EXPECT_TRUE(notice->IsShowing());
    run.frames(60 * 6);  // real seconds: it goes by itself
    EXPECT_FALSE(notice->IsShowing());

    folder.mend();
    engine::SaveStore::global().save(SaveKeys::Cleared(0), true);
    engine::SaveStore::global().flush();
    EXPECT_FALSE(notice->isFailing);
    engine::SaveStore reread(engine::SaveStore::global().filePath());
    EXPECT_EQ(reread.load(SaveKeys::Money, 0), 120) << "the next save wrote what the failed ones could not";

    GameManager::laungage = 0;
    folder.breakIt();
    GameManager::Money = 130;  // a save that changes nothing writes nothing
    GameManager::SaveMoney();
    engine::SaveStore::global().flush();
    EXPECT_EQ(notice->shownCount, 2) << "new trouble after a good save is told again";
    EXPECT_EQ(notice->m_text->text(), SaveNoticeScript::NoticeText(0));
    folder.mend();
}

TEST(GameSaves, ASaveThatFailsOnTheWayOutIsInTheReport) {
    TempDir out;
    engine::LaunchOptions o;
    o.report = out.str() + "/report.json";
    {
        GameRun run("Stage1", o);
        BrokenFolder folder(run.dir().str());
        folder.breakIt();
        // Leaving the scene saves the coins: at exit that is after the last frame.
    }
    nlohmann::json r = readJson(out.str() + "/report.json");
    ASSERT_TRUE(r.is_object());
    bool found = false;
    for (auto& e : r["errors"]) found = found || e.get<std::string>().find("cannot write") != std::string::npos;
    EXPECT_TRUE(found) << r["errors"];
}
