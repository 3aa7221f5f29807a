#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(AudioLibrary, BadFileIsLoggedWithFileAndLineAndTheRestLoads) {
    fs::path root = fs::temp_directory_path() / ("mirelight_audio_" + std::to_string(::getpid()));
    fs::create_directories(root / "audio" / "sfx");
    fs::create_directories(root / "audio" / "music");
    std::ofstream(root / "audio" / "sfx" / "Good.sfx") << "wave sine\nfreq 440\ndecay 0.1\n";
    std::ofstream(root / "audio" / "sfx" / "Broken.sfx") << "wave sine\n# fine so far\nfreq 44O\n";
    std::ofstream(root / "audio" / "sfx" / "notes.txt") << "not a sound source\n";
    // Music may not take an effect's name: the game asks by name alone.
    std::ofstream(root / "audio" / "music" / "Good.mml") << "instrument p square\nchannel a p\na: c1\n";

    Log::setEcho(false);
    Log::clear();
    AudioLibrary library;
    EXPECT_FALSE(library.load(root.string(), 48000));
    auto errors = Log::errors();
    ASSERT_EQ(errors.size(), 2u);
    std::string file = (root / "audio" / "sfx" / "Broken.sfx").string();
    EXPECT_EQ(errors[0].rfind(file + ":3: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[1].find("Good.mml"), std::string::npos) << errors[1];
    ASSERT_TRUE(library.find("Good"));
    EXPECT_LT(library.find("Good")->seconds(), 0.5);  // the effect, not the music
    EXPECT_FALSE(library.contains("Broken"));
    EXPECT_FALSE(library.find("Missing"));  // logged, not thrown
    Log::setEcho(true);
    fs::remove_all(root);
}

// The shipped sources, made once for the tests that read them.
class AudioGameLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ok_ = library.load();
        if (!ok_ && !library.errors().empty()) error_ = library.errors()[0].text();
    }
    void SetUp() override { ASSERT_TRUE(ok_) << error_; }
    static inline AudioLibrary library;
    static inline bool ok_ = false;
    static inline std::string error_;
};

// Every sound the game asks for, long enough loops, and levels in the common range.
TEST_F(AudioGameLibrary, GameSoundsLoadWithinTheirLevels) {
    for (const char* name : {"Dead", "Hit1", "Hit2", "LevelUp", "Lose", "Melee1", "Melee2", "Range", "Select", "Win",
                             "Miss", "Thunder", "Slash", "Exp", "Damage"}) {
        auto clip = library.find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LE(clip->peakDb(), -3.0f) << name;
        EXPECT_GT(clip->peakDb(), -30.0f) << name;
    }
    for (const char* name : {"Title", "Home", "Stage1", "Stage2", "Stage3", "Stage4", "Ending"}) {
        auto clip = library.find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->seconds(), 30.0) << name;
        EXPECT_LE(clip->seconds(), 90.0) << name;
        EXPECT_LT(clip->loopStartFrame(), clip->frames()) << name;
        EXPECT_GE(clip->rmsDb(), -18.0f) << name;
        EXPECT_LE(clip->rmsDb(), -14.0f) << name;
        EXPECT_LT(clip->peakDb(), 0.0f) << name;
    }
    // The effects that fire constantly stay short and soft.
    for (const char* name : {"Hit1", "Hit2", "Exp", "Dead"}) {
        auto clip = library.find(name);
        EXPECT_LT(clip->seconds(), 0.25) << name;
        EXPECT_LE(clip->peakDb(), -10.0f) << name;
    }
}

// Looping music never clicks: the frames before the jump back are the same
// music as the frames before the loop start (so the jump lands on the sound
// that playing on would give), and the jump itself is no bigger a step than
// the music makes inside its loop.
TEST_F(AudioGameLibrary, EveryMusicLoopJoinsSeamlessly) {
    for (const std::string& name : library.musicNames()) {
        auto clip = library.find(name);
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->channels(), 1) << name;
        std::vector<float> s;
        for (int16_t v : clip->pcm()) s.push_back(AudioClip::toFloat(v));
        const std::size_t end = clip->frames(), loop = clip->loopStartFrame();
        const std::size_t window = 480;  // 10 ms
        ASSERT_GE(loop, window) << name << ": the loop start leaves room for what leads to it";
        float largestStep = 0, largestDifference = 0;
        for (std::size_t i = loop; i + 1 < end; ++i) largestStep = std::max(largestStep, std::fabs(s[i + 1] - s[i]));
        for (std::size_t k = 1; k <= window; ++k)
            largestDifference = std::max(largestDifference, std::fabs(s[end - k] - s[loop - k]));
        EXPECT_LT(largestDifference, 1e-3f) << name;
        EXPECT_LE(std::fabs(s[loop] - s[end - 1]), largestStep) << name;
    }
}

// The game's music made in the background: the same samples as made at once;
// a piece asked for before it is done is made on the spot, one hurried is made
// next without being waited for; a bad score is still caught by load().
TEST(AudioLibrary, MusicMadeLaterIsTheSameAndReadyWhenAskedFor) {
    AudioLibrary now, later;
    ASSERT_TRUE(now.load(AudioLibrary::defaultRoot(), 48000, 0, false));
    ASSERT_TRUE(later.load(AudioLibrary::defaultRoot(), 48000, 0, true));
    ASSERT_EQ(now.musicNames(), later.musicNames());
    const std::string last = later.musicNames().back();
    later.renderFirst({last});
    for (const std::string& name : later.effectNames()) EXPECT_TRUE(later.find(name)->ready()) << name;
    // Asked for at once: ready when prepare returns, whoever made it.
    auto first = later.find(later.musicNames().front());
    later.prepare(*first);
    ASSERT_TRUE(first->ready());
    auto second = later.find(later.musicNames()[1]);
    later.hurry(*second);  // returns at once; the background makes it next
    later.waitForMusic();
    for (const std::string& name : now.musicNames()) {
        auto a = now.find(name), b = later.find(name);
        ASSERT_TRUE(b->ready()) << name;
        EXPECT_EQ(a->pcm(), b->pcm()) << name;
        EXPECT_EQ(a->loopStartFrame(), b->loopStartFrame()) << name;
    }

    fs::path root = fs::temp_directory_path() / ("mirelight_audio_later_" + std::to_string(::getpid()));
    fs::create_directories(root / "audio" / "sfx");
    fs::create_directories(root / "audio" / "music");
    std::ofstream(root / "audio" / "music" / "Bad.mml") << "channel a nosuchinstrument\na: c1\n";
    Log::setEcho(false);
    AudioLibrary bad;
    EXPECT_FALSE(bad.load(root.string(), 48000, 0, true));
    EXPECT_FALSE(bad.contains("Bad"));
    Log::setEcho(true);
    fs::remove_all(root);
}
