#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessEngine.h"

namespace testing_support {

// The game binary run headless in a process of its own, with a data folder
// that outlives the run (a second process can start on it).
struct GameProcess {
    nlohmann::json report;
    int exitCode = -1;

    static GameProcess run(const std::string& dataDir, const std::string& args, const std::string& scratch) {
        const std::string reportPath = scratch + "/report.json";
        std::remove(reportPath.c_str());
        const std::string cmd = std::string(MIRELIGHT_BINARY) + " --headless --data-dir " + dataDir + " --report " +
                                reportPath + " " + args + " > " + scratch + "/out.txt 2>&1";
        GameProcess p;
        p.exitCode = std::system(cmd.c_str());
        EXPECT_EQ(p.exitCode, 0) << cmd;
        std::ifstream r(reportPath);
        if (r) p.report = nlohmann::json::parse(r, nullptr, false);
        return p;
    }
};

}  // namespace testing_support
