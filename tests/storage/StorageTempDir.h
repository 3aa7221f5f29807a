#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// A fresh folder per test, removed afterwards; the log is silenced and
// cleared so that tests can count error lines.
class StorageTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        std::string name = info->name();  // "Case/Param" for parameterised tests
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() /
               ("mirelight-storage-" + name + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::Log::clear();
        engine::Log::setEcho(true);
    }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // A file name as long as a folder entry may be, less three: the file fits,
    // "<name>.tmp" and "<name>.bak" do not, so every write fails, root or not.
    static std::string longName() { return std::string(252, 's'); }

    static void writeText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Files in the folder whose name starts with prefix, e.g. "save.json.damaged-".
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) out.push_back(e.path().string());
        }
        return out;
    }

    std::filesystem::path dir_;
};
