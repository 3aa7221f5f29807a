#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioTestClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace audiotest;

namespace {
// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Not copied: the caller's text must outlive this object, as a literal does.
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST(AudioSystem, WithoutADeviceRunsSilentWithOneInfoLine) {
    // Declared before the system, so it is destroyed after it and the driver name holds for the
    // system's whole life.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log::setEcho(false);
    Log::clear();
    AudioSystem system;
    EXPECT_FALSE(system.openDevice());
    EXPECT_EQ(system.mode(), AudioSystem::Mode::Silent);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].level, Log::Level::Info);
    EXPECT_NE(Log::lines()[0].text.find("without sound"), std::string::npos) << Log::lines()[0].text;
    Log::setEcho(true);

    // Filled with ones, so a mix that wrote nothing would fail the check.
    float out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    system.mix(out, 4);  // not headless: silence
    for (float s : out) EXPECT_EQ(s, 0.0f);
}

TEST(AudioSystem, DummyDeviceMixesOnItsOwnThread) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioSystem system;
    ASSERT_TRUE(system.openDevice());
    EXPECT_EQ(system.mode(), AudioSystem::Mode::Device);
    auto source = playing(system, constantClip(0.1f, rate / 20), false);  // 50 ms
    // The limit turns a callback that never runs into a failed check instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source->isPlaying()) << "the device callback never finished the clip";
    system.close();
    EXPECT_EQ(system.mode(), AudioSystem::Mode::Silent);
}

// A platform's own output (the browser's audio worklet) comes before SDL's
// device: it sets the rate, pulls the mix itself and is closed with the system.
TEST(AudioSystem, APlatformOutputPullsTheMixAndFallsBackToTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    int opened = 0, closed = 0, answer = rate;
    AudioSystem::setOutput({[&](int) {
                                ++opened;
                                return answer;
                            },
                            [&] { ++closed; }});
    {
        AudioSystem system;
        ASSERT_TRUE(system.openDevice());
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(system.mode(), AudioSystem::Mode::Device);
        EXPECT_EQ(system.sampleRate(), rate);
        auto source = playing(system, constantClip(0.25f, rate), false);
        std::vector<float> out(2 * 256, 0.0f);
        system.renderForOutput(out.data(), 256);
        EXPECT_NEAR(out[100], 0.25f, 0.05f) << "the platform hears the mix";
        system.close();
        EXPECT_EQ(closed, 1);
        std::fill(out.begin(), out.end(), 1.0f);
        system.renderForOutput(out.data(), 256);
        EXPECT_EQ(out[100], 0.0f) << "closed: silence";
        // A platform without an output here: SDL's device plays.
        answer = 0;
        ASSERT_TRUE(system.openDevice());
        EXPECT_EQ(opened, 2);
        system.renderForOutput(out.data(), 256);
        EXPECT_EQ(out[100], 0.0f) << "the device mixes on its own thread, not for the platform";
        system.close();
        EXPECT_EQ(closed, 1);
    }
    AudioSystem::setOutput({});
}

// The game thread hammers sources and levels while another thread mixes:
// nothing may crash, leak or tear (run under the sanitizers in CI), each
// thread keeps going while the other works, and what comes out is sound.
TEST(AudioSystem, GameThreadAndAudioThreadNeverBlockEachOther) {
    AudioSystem system;
    system.openHeadless(rate);
    std::atomic<bool> done{false};
    std::atomic<long> mixes{0};
    float peak = 0;
    bool bad = false;  // a sample that is not a number or past full scale
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done.load()) {
            system.mix(out.data(), 256);
            for (float v : out) {
                if (!std::isfinite(v) || std::fabs(v) > 1.0f) bad = true;
                else peak = std::max(peak, std::fabs(v));
            }
            mixes.fetch_add(1);
        }
    });
    // The audio thread goes on mixing while the game thread is in the middle
    // of its work: at each check it mixes again, within a bound far above
    // any scheduling delay (a thread blocked on the other never would).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto mixesAgain = [&] {
        const long seen = mixes.load();
        while (mixes.load() <= seen && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return mixes.load() > seen;
    };
    EXPECT_TRUE(mixesAgain()) << "the audio thread started";
    auto a = constantClip(0.2f, 480), b = sineClip(300.0f, 0.3f, 0.05);
    std::vector<std::shared_ptr<AudioSource>> sources;
    for (int i = 0; i < 8; ++i) sources.push_back(system.createSource());
    int checks = 0, progressed = 0;
    for (int i = 0; i < 20000; ++i) {
        auto& s = sources[i % sources.size()];
        s->setClip(i % 3 ? a : b);
        s->setVolume(static_cast<float>(i % 10) / 10.0f);
        s->play();
        if (i % 7 == 0) s->stop();
        if (i % 101 == 0) system.mixer().setFloat("Se", -static_cast<float>(i % 40));
        if (i % 997 == 0) sources[(i / 997) % sources.size()] = system.createSource();
        if (i % 2000 == 1999) ++checks, progressed += mixesAgain();
    }
    done = true;
    audio.join();
    system.update();
    EXPECT_EQ(progressed, checks) << "the audio thread mixed at every check while the game thread posted";
    EXPECT_FALSE(bad) << "every sample is a number within full scale";
    EXPECT_GT(peak, 0.05f) << "the sources were heard";
}

TEST(AudioSystem, MediaVolumeIsOneOnDesktopAndHookable) {
    EXPECT_EQ(AudioSystem::mediaVolume(), 1.0f);
    AudioSystem::setMediaVolumeQuery([] { return 0.25f; });
    EXPECT_EQ(AudioSystem::mediaVolume(), 0.25f);
    // An answer above full volume comes back as 1.
    AudioSystem::setMediaVolumeQuery([] { return 3.0f; });
    EXPECT_EQ(AudioSystem::mediaVolume(), 1.0f);
    AudioSystem::setMediaVolumeQuery(nullptr);
    EXPECT_EQ(AudioSystem::mediaVolume(), 1.0f);
}
