/*
 * Checks the limiter from both sides: loud mixes must be held inside full scale without
 * flattening, and quiet ones must pass unchanged. Two tests listen to the whole mixing path, and
 * the last calls SoftLimiter directly with a sweep and with non-finite input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/AudioTestClips.h"
#include "engine/audio/SoftLimiter.h"

using namespace engine;
using namespace audiotest;

TEST(AudioLimiter, KeepsALoudMixInsideFullScale) {
    AudioSystem system;
    system.openHeadless(rate);
    // Twelve near-full-scale tones at once: a sum of up to ~10.
    std::vector<std::shared_ptr<AudioSource>> sources;
    for (int i = 0; i < 12; ++i) sources.push_back(playing(system, sineClip(110.0f * (i + 1), 0.9f, 0.5), true));
    auto out = mix(system, rate);
    float peak = 0.0f;
    int nearFull = 0;
    for (float s : out) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
        if (std::fabs(s) > 0.999f) ++nearFull;
    }
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);  // turned down, not muted
    // A hard clipper would flatten thousands of samples at the rail.
    EXPECT_LT(nearFull, 10);
}

TEST(AudioLimiter, LeavesAQuietMixUntouched) {
    AudioSystem system;
    system.openHeadless(rate);
    auto clip = sineClip(440.0f, 0.5f, 0.5);
    auto source = playing(system, clip, false);
    auto out = mix(system, 4800);
    // The clip has one channel and the output two, hence 2 * f. Comparing with the stored 16-bit
    // samples leaves their rounding out of the test, and matching frame by frame also rules out
    // any delay.
    for (int f = 0; f < 4800; ++f) ASSERT_FLOAT_EQ(out[2 * f], AudioClip::toFloat(clip->pcm()[f])) << f;
}

TEST(AudioLimiter, SoftClipIsBoundedAndMonotonic) {
    float previous = -1.0f;
    for (float x = -50.0f; x <= 50.0f; x += 0.01f) {
        float y = SoftLimiter::softClip(x);
        ASSERT_LE(std::fabs(y), 1.0f) << x;
        // Equal neighbours are allowed, so the curve may level off near its limits but never turn
        // back.
        ASSERT_GE(y, previous) << x;
        previous = y;
    }
    EXPECT_EQ(SoftLimiter::softClip(0.5f), 0.5f);  // linear below the knee

    SoftLimiter limiter;
    // Two stereo frames; the results only have to be finite, with no particular value expected.
    float garbage[4] = {NAN, INFINITY, -INFINITY, 0.5f};
    limiter.process(garbage, 2, rate);
    for (float s : garbage) EXPECT_TRUE(std::isfinite(s));
}
