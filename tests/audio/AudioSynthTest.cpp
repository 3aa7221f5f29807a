/*
 * Turns short music and effect texts into clips and checks the samples, notes, levels and error
 * messages that come out. Most tests go through AudioLibrary::synthesize, where a flag picks music
 * or effect and a SynthError carries the failure; the score test and the pause test call
 * MusicParser and MusicRenderer directly to see the stage between text and clip. The tests share
 * two constant texts and the make() helper but no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/MusicParser.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/audio/SoundEffectParser.h"

using namespace engine;

namespace {
// The noise layer is what a changed seed can be heard in. The text ends with a newline, so a test
// can append one more line to it.
const char* const noisyEffect = R"(
peak -6
seed 4
wave noise
freq 9000
sustain 0.05
decay 0.1
layer
wave pulse
duty 0.3
freq A4
slide -20
vibrato 0.5
arp 0.02 0 7 12
)";

// Both channels must fill the same two bars. The lead plays eight eighths and then two quarters
// twice; the drums play sixteen eighths. Change one channel and the other has to follow, or the
// parser rejects the song. The noise hat makes the song depend on the seed.
const char* const tinySong = R"(
tempo 150
loop 2
instrument lead pulse duty=0.25 vibrato=0.2
instrument hat noise freq=30000 decay=0.03 sustain=0
kit drums h=hat
channel lead lead echo=0.5
channel drums drums
lead: o5 l8 c d e f g a b > c | [c4 < g4]2 |
drums: [h8]16 |
)";

// Returns null when the text is rejected, with the reason in error, so callers assert the clip
// before using it.
std::shared_ptr<const AudioClip> make(const char* text, bool music, SynthError& error) {
    return AudioLibrary::synthesize(text, "test", "test", music, 48000, error);
}
}  // namespace

TEST(AudioSynth, RenderingIsDeterministic) {
    for (bool music : {false, true}) {
        const char* text = music ? tinySong : noisyEffect;
        SynthError e;
        auto a = make(text, music, e), b = make(text, music, e);
        ASSERT_TRUE(a && b) << e.text();
        EXPECT_EQ(a->pcm(), b->pcm());
        // At 48000 Hz this is about 21 ms; it keeps two equal but nearly empty clips from passing
        // as a match.
        EXPECT_GT(a->frames(), 1000u);
        // The appended line comes after the effect's own seed 4 and has to win over it.
        std::string reseeded = std::string(text) + "seed 99\n";
        auto c = AudioLibrary::synthesize(reseeded, "test", "test", music, 48000, e);
        ASSERT_TRUE(c);
        EXPECT_NE(a->pcm(), c->pcm()) << "the seed must change the noise";
    }
}

TEST(AudioSynth, EffectPeakAndMusicLevelAreWhatTheSourceAsks) {
    SynthError e;
    auto effect = make(noisyEffect, false, e);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->peakDb(), -6.0f, 0.01f);

    std::string song = std::string(tinySong) + "level -16\n";
    auto music = AudioLibrary::synthesize(song, "test", "test", true, 48000, e);
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->rmsDb(), -16.0f, 0.05f);
    // Two bars at 150 bpm; the loop is the second bar, entered once the first
    // bar's notes have rung out.
    const std::size_t bar = 4u * 48000 * 60 / 150;
    // A bar is 4 * 48000 * 60 / 150 = 76,800 frames. The loop must match it to the frame, since
    // even a small error would add up with each pass. Its start is looser: the ring-out of the
    // first bar may push it as far as frame 153,600.
    EXPECT_EQ(music->frames() - music->loopStartFrame(), bar);
    EXPECT_GE(music->loopStartFrame(), bar);
    EXPECT_LE(music->loopStartFrame(), 2 * bar);
}

TEST(AudioMml, SequencesLengthsTiesRepeatsPatternsAndTranspose) {
    const char* text = R"(
instrument p square
kit k x=p
define up c d
channel a p
channel b k
a: o4 l8 c4. d8 e2 | r4 c4&c8. c16 > c4 | [t2 $up]2 t0 < b4 r4 |
b: x1 | x2 x2 | l4 [x]4 |
)";
    MusicScore score;
    SynthError e;
    ASSERT_TRUE(MusicParser::parse(text, "t", score, e)) << e.text();
    // A reference into score, which therefore has to stay in place until the loop below is done.
    const auto& n = score.channels[0].notes;
    // Start and length are in ticks, 96 to a quarter and 384 to a bar. The dotted quarter c4. is
    // 96 + 48 = 144 ticks, so the next note starts at 144. Rests leave no entry and show up as a
    // gap: the r4 opening bar two moves its first note from 384 to 480.
    struct Want {
        std::int64_t start, length;
        int pitch;
    } want[] = {
        {0, 144, 60},   {144, 48, 62}, {192, 192, 64},                 // dotted quarter, eighth, half
        {480, 168, 60}, {648, 24, 60}, {672, 96, 72},                  // tie: 96 + 72 merged; up an octave
        {768, 48, 74},  {816, 48, 76}, {864, 48, 74},  {912, 48, 76},  // pattern twice, transposed +2
        {960, 96, 71},                                                 // transpose off, octave down
    };
    ASSERT_EQ(n.size(), std::size(want));
    for (std::size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].start, want[i].start) << i;
        EXPECT_EQ(n[i].length, want[i].length) << i;
        EXPECT_EQ(n[i].pitch, want[i].pitch) << i;
    }
    EXPECT_EQ(score.length, 3 * 384);
    // One hit in the first bar, two in the second and four from the repeat.
    EXPECT_EQ(score.channels[1].notes.size(), 7u);
    // The kit maps the letter x to p, the first instrument declared, hence index 0.
    EXPECT_EQ(score.channels[1].notes[0].instrument, 0);

    // Swing delays the off-beat eighth; beats stay put.
    score.tempo = 60;
    // At tempo 60 a quarter lasts one second, so the results read as fractions of a beat: tick 48
    // would fall at 0.5 s without swing and falls at 0.6 s with it.
    score.swing = 0.6f;
    EXPECT_DOUBLE_EQ(MusicRenderer::secondsAt(score, 96), 1.0);
    EXPECT_NEAR(MusicRenderer::secondsAt(score, 48), 0.6, 1e-6);
}

// A bad line is reported with the file and its own line number.
TEST(AudioSynth, BadSourceLinesAreReportedWithTheirLine) {
    // The message is a fragment to look for, and the line counts from 1. The line is where the
    // cause stands, not where it was noticed: a bad command inside a pattern is reported at its
    // define, and a channel of the wrong length at its channel line.
    struct Case {
        bool music;
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {false, "wave square\nfreq 440\nwav saw\n", 3, "unknown key 'wav'"},
        {false, "# comment\nfreq banana\n", 2, "not a frequency"},
        {false, "duty 2\n", 1, "duty must be in"},
        {false, "wave sawtooth\n", 1, "unknown wave"},
        {false, "decay 0.1 0.2\n", 1, "takes one value"},
        {false, "peak -3\n", 1, "no sound"},
        {false, "layer\nattack 0\nsustain 0\ndecay 0\n", 1, "no length"},
        {true, "instrument p square\nchannel a p\na: c4 d4 e4 |\n", 3, "bar line 3 beats into bar 1"},
        {true, "instrument p square\nchannel a p\na: c4 $nope\n", 3, "unknown pattern"},
        {true, "instrument p square\ndefine x c4 h4\nchannel a p\na: $x\n", 2, "unknown command 'h'"},
        {true, "instrument p square\nchannel a p\nchannel b p\na: c1\nb: c2\n", 3, "lasts 0 bars 2 beats"},
        {true, "instrument p square\nchannel a p\na: [c4 d4\n", 3, "never closed"},
        {true, "instrument p square\nchannel a q\n", 2, "unknown instrument or kit 'q'"},
        {true, "instrument p square volume=9\n", 1, "out of range"},
        {true, "instrument p square\nchannel a p\nb: c4\n", 3, "unknown channel 'b'"},
        {true, "instrument p square\nchannel a p\na: c4 & d4 r2\n", 3, "same pitch"},
        {true, "instrument p square\nchannel a p\na: c5\n", 3, "note length 5"},
        {true, "instrument p square\nloop 3\nchannel a p\na: c1\n", 2, "past the end"},
        {true, "tempo fast\n", 1, "not a number"},
        {true, "instrument p square\nkit k r=p\n", 2, "command letter"},
    };
    for (const auto& c : cases) {
        // A fresh error for each case, so a line or message left by the one before cannot make
        // this one pass.
        SynthError e;
        auto clip = AudioLibrary::synthesize(c.text, "bad.src", "bad", c.music, 48000, e);
        EXPECT_FALSE(clip) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text << "\n -> " << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.text << "\n -> " << e.text();
        // Finding the prefix at position 0 means the text starts with it, as in "bad.src:3: ".
        EXPECT_EQ(e.text().rfind("bad.src:" + std::to_string(c.line) + ": ", 0), 0u) << e.text();
    }
}

// A piece made by a background thread that hands the processor back as it
// goes: the same samples, and no long stretch of work without a pause.
TEST(AudioSynth, MusicMadeWithPausesIsTheSameAndPausesOften) {
    std::ifstream in(AudioLibrary::defaultRoot() + "/audio/music/Stage1.mml");
    std::stringstream text;
    text << in.rdbuf();
    MusicScore score;
    SynthError e;
    ASSERT_TRUE(MusicParser::parse(text.str(), "Stage1.mml", score, e)) << e.text();
    const auto plain = MusicRenderer::render(score, 48000);
    // Counts the calls of the hook. A piece of 1,638,400 samples needs more than 4 * 100 = 400 of
    // them to pass the last check.
    size_t pauses = 0;
    const auto paused = MusicRenderer::render(score, 48000, [&] { ++pauses; });
    EXPECT_EQ(plain.samples, paused.samples);
    EXPECT_EQ(plain.loopStartFrame, paused.loopStartFrame);
    // Every whole-piece pass (mix, echo, level, limiter) pauses at least
    // every 16,384 samples, and so does every note.
    EXPECT_GT(pauses, 4 * plain.samples.size() / 16384) << plain.samples.size() << " samples";
}
