// Audio costs: one device block of the mixer with many voices, and the
// start-up synthesis of every clip.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HighPassFilter.h"

using namespace engine;

// 512 frames is one device callback (about 11 ms at 48 kHz).
static void BM_MixBlock(benchmark::State& state) {
    AudioSystem system;
    system.openHeadless(48000);
    auto filter = std::make_shared<HighPassFilter>();
    filter->setEnabled(true);
    system.mixer().group("Bgm")->setFilter(filter);
    std::vector<float> tone(48000);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
    auto clip = std::make_shared<AudioClip>("tone", 44100, 1, tone);  // resampled path
    std::vector<std::shared_ptr<AudioSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto s = system.createSource();
        s->setClip(clip);
        s->setLoop(true);
        s->setOutputGroup(i == 0 ? "Bgm" : "Se");
        s->play();
        sources.push_back(s);
    }
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        system.mix(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(16)->Arg(64);

// Everything in assets/audio; threads 0 = one per core (what the game does).
static void BM_SynthesizeLibrary(benchmark::State& state) {
    for (auto _ : state) {
        AudioLibrary library;
        library.load(AudioLibrary::defaultRoot(), 48000, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(library.find("Title"));
    }
}
BENCHMARK(BM_SynthesizeLibrary)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
