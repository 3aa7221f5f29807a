/*
 * Makes mono clips in memory, starts them on a system the caller provides, and collects the output
 * as interleaved stereo for the tests to measure. A test normally opens its system at the shared
 * rate, keeps the source it gets back for as long as it should sound, and then mixes. Each mix
 * carries on where the last one stopped.
 */
#pragma once
// Small clips and a headless system for the audio tests.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace audiotest {

constexpr int rate = 48000;

inline std::shared_ptr<const engine::AudioClip> constantClip(float value, int frames) {
    return std::make_shared<engine::AudioClip>("dc", rate, 1, std::vector<float>(frames, value));
}

inline std::shared_ptr<const engine::AudioClip> sineClip(float hz, float amplitude, double seconds) {
    // A part of a frame is cut off; 0.5 s gives 24000 frames.
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return std::make_shared<engine::AudioClip>("sine", rate, 1, std::move(s));
}

// Interleaved stereo output of the next `frames` frames.
inline std::vector<float> mix(engine::AudioSystem& system, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    system.mix(out.data(), frames);
    return out;
}

// RMS of the left channel.
inline double rms(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) sum += static_cast<double>(stereo[i]) * stereo[i];
    // Divides by frames, not samples, so the buffer must hold at least one frame.
    return std::sqrt(sum / static_cast<double>(stereo.size() / 2));
}

inline std::shared_ptr<engine::AudioSource> playing(engine::AudioSystem& system,
                                                    std::shared_ptr<const engine::AudioClip> clip, bool loop = true,
                                                    const char* group = "Master") {
    auto source = system.createSource();
    source->setClip(std::move(clip));
    source->setLoop(loop);
    source->setOutputGroup(group);
    // Comes last because changing a source's clip stops it.
    source->play();
    return source;
}

}  // namespace audiotest
