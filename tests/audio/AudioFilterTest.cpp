/*
 * Checks the high-pass filter by measuring mixed sound from an audio system opened without a
 * device. The first test compares a tone's level with its known unfiltered level for each place a
 * filter can sit; the second switches a filter on in mid-tone and looks for a jump.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/AudioTestClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/HighPassFilter.h"

using namespace engine;
using namespace audiotest;

namespace {
// Where the filter is attached. The source always plays into the Bgm group, so each place lies on
// its path.
enum class Place { Source, Group, Listener };

// Level in dB of a tone after the filter, relative to the tone alone.
double levelThroughFilter(float hz, Place place, bool enabled, bool bypass) {
    // A new system and filter for each measurement keep one case's filter state out of the next.
    AudioSystem system;
    system.openHeadless(rate);
    auto filter = std::make_shared<HighPassFilter>();
    filter->setEnabled(enabled);
    auto source = system.createSource();
    source->setClip(sineClip(hz, 0.5f, 1.0));
    source->setLoop(true);
    source->setOutputGroup("Bgm");
    source->setBypassListenerEffects(bypass);
    if (place == Place::Source) source->setFilter(filter);
    if (place == Place::Group) system.mixer().group("Bgm")->setFilter(filter);
    if (place == Place::Listener) system.setListenerFilter(filter);
    source->play();
    mix(system, 4800);  // let the filter settle
    double level = rms(mix(system, 9600));
    // A sine of amplitude 0.5 has an RMS of about 0.354, so a measured 0.0354 reads as -20 dB.
    return 20.0 * std::log10(level / (0.5 / std::sqrt(2.0)));
}
}  // namespace

TEST(AudioHighPassFilter, MufflesLowTonesOnlyWhileEnabled) {
    struct Case {
        float hz;
        Place place;
        bool enabled, bypass;
        double minDb, maxDb;
    } cases[] = {
        {100, Place::Source, true, false, -99, -20},  // most of the level is gone
        {100, Place::Group, true, false, -99, -20},
        {100, Place::Listener, true, false, -99, -20},
        {100, Place::Source, false, false, -0.1, 0.1},  // disabled: untouched
        {100, Place::Group, false, false, -0.1, 0.1},
        {100, Place::Listener, true, true, -0.1, 0.1},  // effects bypass skips the listener
        {5000, Place::Group, true, false, -1.0, 0.5},   // high tones pass
    };
    for (auto c : cases) {
        double db = levelThroughFilter(c.hz, c.place, c.enabled, c.bypass);
        // The lower bound matters too: complete silence gives minus infinity and fails even the
        // -99 cases.
        EXPECT_GE(db, c.minDb) << c.hz << " Hz place " << static_cast<int>(c.place) << " enabled " << c.enabled;
        EXPECT_LE(db, c.maxDb) << c.hz << " Hz place " << static_cast<int>(c.place) << " enabled " << c.enabled;
    }
}

TEST(AudioHighPassFilter, SwitchingCrossFadesWithoutAJump) {
    AudioSystem system;
    system.openHeadless(rate);
    auto filter = std::make_shared<HighPassFilter>();
    system.mixer().group("Bgm")->setFilter(filter);
    auto source = playing(system, sineClip(100, 0.5f, 1.0), true, "Bgm");
    auto before = mix(system, 4800);
    filter->setEnabled(true);
    auto during = mix(system, 4800);
    // Sample-to-sample steps stay as small as the tone's own.
    double worst = 0.0;
    // The output interleaves two channels, so this is the first channel's final sample before the
    // switch, and the first comparison spans the switch itself. Steps of 2 stay on that channel.
    float last = before[before.size() - 2];
    for (std::size_t i = 0; i < during.size(); i += 2) {
        worst = std::max(worst, static_cast<double>(std::fabs(during[i] - last)));
        last = during[i];
    }
    EXPECT_LT(worst, 0.01);
    // Proves the filter really took hold, since a switch that did nothing would also be smooth:
    // the level must be under a tenth of the tone's.
    EXPECT_LT(rms(mix(system, 4800)), 0.5 / std::sqrt(2.0) * 0.1);
}
