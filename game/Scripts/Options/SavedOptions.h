#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class AudioMixer;
}

namespace Quillbrook::Mirelight {

// The player's options in the save store: read back clamped to their valid
// ranges (a hand-edited or damaged file never reaches the mixer or the frame
// limiter as it is), stored, and applied. The options window changes them;
// start-up applies them all, so a restart keeps every choice.
class SavedOptions {
public:
    static constexpr float kMinVolume = -80.0f;  // dB; the sliders go down to -40
    static constexpr float kMaxVolume = 0.0f;

    // Saved values, clamped: volumes to -80..0 dB, the frame rate to 30 or 60.
    static float Volume(const char* key);
    static int Fps();
    // "jp" or "en": the saved key (anything but "en" is Japanese); without
    // one, the system's preferred language.
    static std::string LaungageKey();
    static bool Still();
    static bool DamageNumbers();
    static bool ReduceFlashes();
    static bool PauseOnFocusLoss();

    // Applying: the mixer's three levels, the target frame rate, the
    // language, and the switches the game reads below.
    static void ApplyVolumes(engine::AudioMixer& mixer);
    static void ApplyFps();
    static void ApplyLaungage();
    static void ApplySwitches();
    static void ApplyAll(engine::AudioMixer& mixer);
    // At every engine start: the developer flags --fps and --lang hold until
    // the player changes that option; then everything saved is applied and
    // the report gets its "options" section.
    static void ApplyAtStartup();

    // --lang: this language until the player picks one.
    static void OverrideLaungage(int laungage) { s_laungageOverride = laungage; }
    static void ClearOverrides();
    static void PlayerChoseFps() { s_fpsOverride.reset(); }
    static void PlayerChoseLaungage() { s_laungageOverride.reset(); }

    // Read by the game while it plays.
    static bool s_damageNumbers;
    static bool s_reduceFlashes;
    static bool s_pauseOnFocusLoss;

    // The report's "options" section (the window adds its rows when it lives).
    static nlohmann::json Report();

private:
    static std::optional<int> s_fpsOverride;
    static std::optional<int> s_laungageOverride;
};

}  // namespace Quillbrook::Mirelight
