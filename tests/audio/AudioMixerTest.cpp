#include <gtest/gtest.h>

#include "audio/AudioTestClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibel.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace audiotest;

TEST(AudioDecibel, ConvertsLevelsToGain) {
    struct Case {
        float db, gain;
    } cases[] = {
        {0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f}, {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f}, {-200.0f, 0.0f},  {6.0206f, 2.0f}, {40.0f, 10.0f},  // clamped to +20 dB
    };
    for (auto c : cases) EXPECT_NEAR(Decibel::toGain(c.db), c.gain, c.gain * 1e-3f + 1e-7f) << c.db << " dB";
    EXPECT_EQ(Decibel::toGain(std::nanf("")), 0.0f);
    EXPECT_NEAR(Decibel::fromGain(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(Decibel::fromGain(0.0f), Decibel::silent);
}

// A constant 0.5 signal shows the gain the tree applies: each group's level
// multiplies with its parents'.
TEST(AudioMixer, GroupLevelsMultiplyDownTheTree) {
    struct Case {
        const char* group;
        float master, bgm, se, expected;
    } cases[] = {
        {"Se", 0, 0, 0, 0.5f},     {"Se", -6.0206f, 0, 0, 0.25f},         {"Se", -6.0206f, 0, -6.0206f, 0.125f},
        {"Se", 0, -40, 0, 0.5f},  // the other group's level does not matter
        {"Bgm", 0, -20, 0, 0.05f}, {"Bgm", -5, -5, 0, 0.5f * 0.3162f},    {"Se", 0, 0, -80, 0.0f},
        {"Bgm", -100, 0, 0, 0.0f}, {"Master", -6.0206f, -80, -80, 0.25f},
    };
    for (auto c : cases) {
        AudioSystem system;
        system.openHeadless(rate);
        auto& mixer = system.mixer();
        mixer.setFloat("Master", c.master);
        mixer.setFloat("Bgm", c.bgm);
        mixer.setFloat("Se", c.se);
        auto source = playing(system, constantClip(0.5f, rate), true, c.group);
        mix(system, 512);  // levels glide over the first block
        auto out = mix(system, 512);
        EXPECT_NEAR(out[100], c.expected, 1e-4f) << c.group << " master " << c.master << " bgm " << c.bgm;
        EXPECT_NEAR(out[101], c.expected, 1e-4f);
    }
}

TEST(AudioMixer, ExposesLevelsByName) {
    AudioSystem system;
    auto& mixer = system.mixer();
    float db = 1.0f;
    ASSERT_TRUE(mixer.getFloat("Master", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer.setFloat("Bgm", -12.5f));
    ASSERT_TRUE(mixer.getFloat("Bgm", db));
    EXPECT_EQ(db, -12.5f);
    EXPECT_EQ(mixer.group("Bgm")->parent(), &mixer.master());
    EXPECT_EQ(mixer.group("Se")->parent(), &mixer.master());

    Log::setEcho(false);
    Log::clear();
    EXPECT_FALSE(mixer.setFloat("Music", -3.0f));
    EXPECT_FALSE(mixer.getFloat("Music", db));
    EXPECT_EQ(Log::errors().size(), 1u);
    Log::setEcho(true);
}

TEST(AudioMixer, LevelsSetBeforeTheOutputOpensStillApply) {
    AudioSystem system;  // silent: nothing consumes commands yet
    system.mixer().setFloat("Master", -6.0206f);
    system.openHeadless(rate);
    auto source = playing(system, constantClip(0.5f, rate));
    mix(system, 512);
    EXPECT_NEAR(mix(system, 512)[0], 0.25f, 1e-4f);
}

// Music asked for before the background has made it: the source plays a
// pending clip, which is silent until its samples arrive and then sounds from
// its start; stopped while still pending, it never sounds.
TEST(AudioMixer, PendingClipSoundsFromItsStartOnceMade) {
    AudioSystem system;
    system.openHeadless(rate);
    auto clip = AudioClip::pending("later", rate, 1);
    auto source = playing(system, clip, false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(rms(mix(system, 512)), 0.0, 1e-9) << "nothing to play yet";
    std::vector<float> ramp(4096);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * static_cast<float>(i) / 4096.0f;
    clip->fill(ramp);
    auto out = mix(system, 512);
    EXPECT_NEAR(out[0], 0.0f, 1e-3f) << "from the first sample";
    EXPECT_NEAR(out[2 * 256], ramp[256], 1e-3f);

    auto never = AudioClip::pending("never", rate, 1);
    auto stopped = playing(system, never, false);
    stopped->stop();
    never->fill(std::vector<float>(4096, 0.5f));
    source->stop();
    mix(system, 512);  // the first source fades out
    EXPECT_NEAR(rms(mix(system, 512)), 0.0, 1e-9) << "the stopped pending clip stays silent";
}
