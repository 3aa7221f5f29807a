#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AudioCommandQueue;
class AudioMixer;
class AudioSource;
class HighPassFilter;
class MixerCore;

// Owns the mixer and the output. Three ways to run:
// - Device: an SDL audio device (float, stereo) whose callback mixes, or an
//   output of the platform's own that pulls the mix (a browser's audio
//   worklet, fed from the page's thread: setOutput).
// - Headless: nothing plays by itself; whoever owns the system calls mix()
//   (tests read the buffer) or advance() (headless game runs, so sources end
//   on the game's own clock and runs stay reproducible).
// - Silent: no output at all (no sound card, open failed). Sources still
//   report playing for their clip's length, so game logic is unchanged.
// Game-thread calls only post commands; the audio thread never waits on them.
class AudioSystem {
public:
    enum class Mode { Silent, Headless, Device };
    static constexpr int defaultSampleRate = 48000;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The program's one system, created silent on first use.
    static AudioSystem& instance();

    // True when a device plays; otherwise the system stays silent and one
    // information line says why.
    bool openDevice(int sampleRate = defaultSampleRate);
    void openHeadless(int sampleRate = defaultSampleRate);
    // Back to silent; playing sources keep their clock-based playing flag.
    void close();

    Mode mode() const { return mode_; }
    int sampleRate() const { return sampleRate_; }

    // Headless only: mixes `frames` interleaved stereo frames into `out`.
    // In the other modes `out` is filled with silence.
    void mix(float* out, int frames);
    // Headless only: mixes and throws away `seconds` of output.
    void advance(double seconds);

    std::shared_ptr<AudioSource> createSource();
    AudioMixer& mixer() { return *mixer_; }

    // A filter on the listener: every source that does not bypass listener
    // effects goes through it (empty pointer removes it).
    void setListenerFilter(std::shared_ptr<HighPassFilter> filter);
    const std::shared_ptr<HighPassFilter>& listenerFilter() const { return listenerFilter_; }

    // Every group back to 0 dB without a filter, no listener filter: how a new
    // process finds the mixer (at every engine start; the output stays open).
    void resetLevels();

    // Frees clips the audio thread no longer uses (also done on every post).
    void update();

    // A platform's own output, tried before SDL's device: open() starts it
    // and answers its sample rate (0: none here, SDL's device is used), then
    // the platform calls renderForOutput for every block it plays; close()
    // stops it.
    struct Output {
        std::function<int(int sampleRate)> open;
        std::function<void()> close;
    };
    static void setOutput(Output output);
    // Mixes `frames` interleaved stereo frames for that output (silence when
    // it is not the one open).
    void renderForOutput(float* out, int frames);

    // The device's media volume, 0 .. 1. Desktop has no such control and
    // answers 1; a platform layer installs its own query.
    using MediaVolumeQuery = float (*)();
    static void setMediaVolumeQuery(MediaVolumeQuery query);
    static float mediaVolume();

private:
    static void deviceCallback(void* user, std::uint8_t* stream, int bytes);
    void attach(int sampleRate);

    std::shared_ptr<AudioCommandQueue> queue_;
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<MixerCore> core_;
    std::shared_ptr<HighPassFilter> listenerFilter_;
    Mode mode_ = Mode::Silent;
    std::uint32_t device_ = 0;
    bool platformOutput_ = false;  // Device mode through setOutput's output
    bool startedSubsystem_ = false;
    int sampleRate_ = defaultSampleRate;
    double advanceRemainder_ = 0.0;
};

}  // namespace engine
