/*
 * Ties the game thread's command queue to a mixer core and to whatever plays its output. Opening
 * an output closes the old one first, builds a core through attach() and sets the mode, which
 * mix(), advance() and renderForOutput() check before they touch the core. Group levels and the
 * listener filter are kept on the game side, outside the core, so attach() can send them to each
 * new one.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HighPassFilter.h"
#include "engine/audio/MixerCore.h"
#include "engine/core/Log.h"
#include "engine/core/StartReset.h"

namespace engine {
namespace {
AudioSystem::MediaVolumeQuery mediaQuery = nullptr;
}

AudioSystem::AudioSystem()
    : queue_(std::make_shared<AudioCommandQueue>()), mixer_(std::make_shared<AudioMixer>(queue_)) {}

AudioSystem::~AudioSystem() { close(); }

AudioSystem& AudioSystem::instance() {
    static AudioSystem system;
    // A static initialiser runs once, so the reset is registered a single time however often
    // instance() is called.
    static const bool registered = [] {
        StartReset::add("audio system", [] { AudioSystem::instance().resetLevels(); });
        return true;
    }();
    (void)registered;
    return system;
}

void AudioSystem::resetLevels() {
    for (const auto& g : mixer_->groups()) {
        g->setLevel(0.0f);
        g->setFilter(nullptr);
    }
    setListenerFilter(nullptr);
    // A fraction left by an earlier run would shift the frame counts of the next one in advance().
    advanceRemainder_ = 0.0;
}

void AudioSystem::attach(int sampleRate) {
    sampleRate_ = sampleRate;
    core_ = std::make_unique<MixerCore>(queue_, sampleRate);
    queue_->setConsumer(true);
    // Levels set while silent were dropped: send the whole state again.
    mixer_->resend();
    // The parameter is a copy, so the stored pointer survives being assigned back to itself; the
    // call just posts the filter to the new core.
    setListenerFilter(listenerFilter_);
}

namespace {
AudioSystem::Output& platformOutput() {
    static AudioSystem::Output o;
    return o;
}
}  // namespace

void AudioSystem::setOutput(Output output) { platformOutput() = std::move(output); }

void AudioSystem::renderForOutput(float* out, int frames) {
    if (frames <= 0) return;
    if (mode_ != Mode::Device || !platformOutput_) {
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
        return;
    }
    core_->render(out, frames);
}

bool AudioSystem::openDevice(int sampleRate) {
    close();
    if (platformOutput().open) {
        // mode_ is still Silent while open() runs, so a block pulled from inside it gets silence
        // instead of reaching for a core not yet built.
        const int rate = platformOutput().open(sampleRate > 0 ? sampleRate : defaultSampleRate);
        if (rate > 0) {
            attach(rate);
            mode_ = Mode::Device;
            platformOutput_ = true;
            Log::info("Audio: the platform's output at " + std::to_string(rate) + " Hz");
            return true;
        }
    }
    const char* why = nullptr;
    std::string error;
    // SDL audio may already be running for someone else; startedSubsystem_ records that it was
    // started here, and only then is it shut down again.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            why = "no audio driver";
        } else {
            startedSubsystem_ = true;
        }
    }
    SDL_AudioSpec have{};
    if (!why) {
        SDL_AudioSpec want{};
        want.freq = sampleRate > 0 ? sampleRate : defaultSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;  // about 11 ms at 48 kHz
        want.callback = &AudioSystem::deviceCallback;
        want.userdata = this;
        // Only rate and block size may differ from the request; SDL converts the rest, so the
        // callback can count on stereo floats.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (device_ == 0) {
            error = SDL_GetError();
            why = "no audio device";
        }
    }
    if (why) {
        Log::info(std::string("Audio: ") + why + " (" + error + "); the game runs without sound");
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    // The device opens paused. The core must exist before the unpause below, because the callback
    // uses it unchecked.
    attach(have.freq);
    mode_ = Mode::Device;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::info("Audio: " + std::string(driver ? driver : "?") + " output at " + std::to_string(have.freq) + " Hz");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::openHeadless(int sampleRate) {
    close();
    attach(sampleRate > 0 ? sampleRate : defaultSampleRate);
    mode_ = Mode::Headless;
}

void AudioSystem::close() {
    if (mode_ == Mode::Device && platformOutput_) {
        if (platformOutput().close) platformOutput().close();
        platformOutput_ = false;
    } else if (mode_ == Mode::Device) {
        SDL_CloseAudioDevice(device_);  // returns once the callback has finished
        device_ = 0;
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
    }
    queue_->setConsumer(false);
    // Must follow the stop of the output, which may be rendering from this core until then.
    core_.reset();
    mode_ = Mode::Silent;
}

void AudioSystem::deviceCallback(void* user, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioSystem*>(user);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    self->core_->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void AudioSystem::mix(float* out, int frames) {
    if (frames <= 0) return;
    if (mode_ != Mode::Headless) {
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
        return;
    }
    core_->render(out, frames);
    queue_->drainGarbage();
}

void AudioSystem::advance(double seconds) {
    // The negated test turns away NaN as well as zero and negative times.
    if (mode_ != Mode::Headless || !(seconds > 0.0)) return;
    // The part of a frame left over is carried to the next call. At 44100 Hz, two steps of 0.125 s
    // are 5512.5 frames each: the first renders 5512, the second 5513.
    double exact = seconds * sampleRate_ + advanceRemainder_;
    double whole = std::floor(exact);
    advanceRemainder_ = exact - whole;
    std::array<float, 2 * 1024> scratch;
    for (long long left = static_cast<long long>(whole); left > 0;) {
        int n = static_cast<int>(std::min<long long>(left, 1024));
        core_->render(scratch.data(), n);
        left -= n;
    }
    queue_->drainGarbage();
}

// The source shares ownership of the queue and the mixer, so it may outlive this system.
std::shared_ptr<AudioSource> AudioSystem::createSource() { return std::make_shared<AudioSource>(queue_, mixer_); }

void AudioSystem::setListenerFilter(std::shared_ptr<HighPassFilter> filter) {
    listenerFilter_ = std::move(filter);
    AudioCommand c;
    c.type = AudioCommand::Type::SetListenerFilter;
    c.filter = listenerFilter_;
    queue_->post(std::move(c));
}

void AudioSystem::update() { queue_->drainGarbage(); }

void AudioSystem::setMediaVolumeQuery(MediaVolumeQuery query) { mediaQuery = query; }

float AudioSystem::mediaVolume() {
    if (!mediaQuery) return 1.0f;
    float v = mediaQuery();
    // std::clamp would hand NaN back unchanged, so a non-finite answer counts as full volume.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
