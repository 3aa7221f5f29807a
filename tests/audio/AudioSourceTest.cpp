#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/AudioTestClips.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;
using namespace audiotest;

namespace {
// Clips hold 16-bit samples: a value comes back within half a step of 1 / 32767.
constexpr float kStep = 1.0f / 32767.0f;

// Frame i holds i / 1000, so the output shows which frame is playing.
std::shared_ptr<const AudioClip> rampClip(int frames, std::size_t loopStart = 0) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<AudioClip>("ramp", rate, 1, std::move(s), loopStart);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { system.openHeadless(rate); }
    AudioSystem system;
};
}  // namespace

TEST_F(AudioSourceTest, LoopingWrapsToTheLoopStartAndKeepsPlaying) {
    struct Case {
        std::size_t loopStart;
        int frame, expected;  // output frame → clip frame
    } cases[] = {{0, 99, 99}, {0, 100, 0}, {0, 250, 50}, {40, 100, 40}, {40, 159, 99}, {40, 160, 40}};
    for (auto c : cases) {
        AudioSystem s;
        s.openHeadless(rate);
        auto source = playing(s, rampClip(100, c.loopStart), true);
        auto out = mix(s, 300);
        EXPECT_NEAR(out[2 * c.frame], c.expected / 1000.0f, kStep)
            << "loop start " << c.loopStart << " frame " << c.frame;
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLastFrame) {
    auto source = playing(system, rampClip(100), false);
    EXPECT_TRUE(source->isPlaying());  // at once, before any mix
    auto out = mix(system, 300);
    EXPECT_NEAR(out[2 * 99], 0.099f, kStep);
    EXPECT_EQ(out[2 * 100], 0.0f);
    EXPECT_EQ(out[2 * 299], 0.0f);
    EXPECT_FALSE(source->isPlaying());

    source->play();  // again from the first frame
    EXPECT_TRUE(source->isPlaying());
    out = mix(system, 10);
    EXPECT_NEAR(out[2 * 5], 0.005f, kStep);
}

TEST_F(AudioSourceTest, StopFadesOutQuicklyAndStaysSilent) {
    auto source = playing(system, constantClip(0.5f, rate), true);
    EXPECT_NEAR(mix(system, 512)[1000], 0.5f, kStep);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    auto out = mix(system, 512);
    EXPECT_LT(out[2 * 100], 0.5f);                                     // fading, not cut: no click
    for (int f = 240; f < 512; ++f) ASSERT_EQ(out[2 * f], 0.0f) << f;  // gone within 5 ms
    auto later = mix(system, 512);
    EXPECT_EQ(rms(later), 0.0);
}

TEST_F(AudioSourceTest, VolumeScalesAndClipChangeStops) {
    auto source = playing(system, constantClip(0.5f, rate), true);
    source->setVolume(0.5f);
    mix(system, 512);
    EXPECT_NEAR(mix(system, 512)[0], 0.25f, kStep);
    source->setVolume(7.0f);  // clamped to full
    EXPECT_EQ(source->volume(), 1.0f);

    source->setClip(constantClip(0.2f, 100));
    EXPECT_FALSE(source->isPlaying());
    auto empty = system.createSource();
    empty->play();  // no clip: nothing to play
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, UnknownGroupNameFallsBackToMaster) {
    auto source = system.createSource();
    EXPECT_FALSE(source->setOutputGroup("Voices"));
    EXPECT_EQ(source->outputGroup(), &system.mixer().master());
    EXPECT_TRUE(source->setOutputGroup("Se"));
    EXPECT_EQ(source->outputGroup()->name(), "Se");
}

TEST(AudioSourceSilent, WithoutOutputPlayingLastsTheClipLength) {
    AudioSystem system;                                                        // never opened: silent
    auto oneShot = playing(system, constantClip(0.5f, rate * 3 / 10), false);  // 300 ms
    auto loop = playing(system, constantClip(0.5f, rate / 20), true);
    EXPECT_TRUE(oneShot->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_FALSE(oneShot->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
}

// A source dropped by the game while it plays, and a source outliving its
// system: neither may crash or keep the voice.
TEST(AudioSourceLifetime, SourcesAndSystemMayDieInAnyOrder) {
    std::shared_ptr<AudioSource> survivor;
    {
        AudioSystem system;
        system.openHeadless(rate);
        {
            auto dropped = playing(system, constantClip(0.5f, rate), true);
            mix(system, 256);
        }
        EXPECT_EQ(rms(mix(system, 256)), 0.0);  // released voice is silent
        survivor = playing(system, constantClip(0.5f, rate), true);
        mix(system, 256);
    }
    survivor->setVolume(0.3f);
    survivor->play();
    EXPECT_TRUE(survivor->isPlaying());  // looping, judged by the clock now
    survivor->stop();
}
