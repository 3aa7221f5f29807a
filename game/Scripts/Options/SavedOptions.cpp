/*
 * Reads the player's options from the save store, forces them into valid values and hands them to
 * the mixer, the frame limiter and the static fields the game reads. The Apply methods call the
 * readers and write the results. Two optional overrides stand in front of the saved frame rate and
 * language and are not stored here. Report describes the applied values, not the saved ones.
 */
#include "Options/SavedOptions.h"

#include <algorithm>
#include <cmath>

#include "Core/GameSettings.h"
#include "Core/SaveKeys.h"
#include "Options/OptionWindowScript.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/Locale.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

// These hold the defaults until ApplySwitches first copies the saved values in.
bool SavedOptions::s_damageNumbers = SaveKeys::DamageNumbersDefault;
bool SavedOptions::s_reduceFlashes = SaveKeys::ReduceFlashesDefault;
bool SavedOptions::s_pauseOnFocusLoss = SaveKeys::PauseOnFocusLossDefault;
std::optional<int> SavedOptions::s_fpsOverride;
std::optional<int> SavedOptions::s_laungageOverride;

namespace {
engine::SaveStore& store() { return engine::SaveStore::global(); }
}  // namespace

float SavedOptions::Volume(const char* key) {
    float v = store().load(key, SaveKeys::VolumeDefault);
    // NaN needs its own test, because std::clamp would hand it back unchanged. Otherwise a saved
    // 12 becomes 0 and a saved -200 becomes -80.
    if (std::isnan(v)) return SaveKeys::VolumeDefault;
    return std::clamp(v, kMinVolume, kMaxVolume);
}

// Only 30 and 60 are offered; anything else saved goes to the nearer one.
int SavedOptions::Fps() { return store().load(SaveKeys::Fps, SaveKeys::FpsDefault) < 45 ? 30 : 60; }

std::string SavedOptions::LaungageKey() {
    if (store().exists(SaveKeys::Laungage)) {
        std::string key = store().load(SaveKeys::Laungage, SaveKeys::LaungageDefault);
        // An unknown saved key falls back to LaungageDefault, whereas with nothing saved an
        // unlisted system language gives English.
        return key == SaveKeys::LaungageEnglish ? SaveKeys::LaungageEnglish : SaveKeys::LaungageDefault;
    }
    // A new player meets the language their system prefers.
    return engine::preferredLanguage() == "ja" ? SaveKeys::LaungageDefault : SaveKeys::LaungageEnglish;
}

bool SavedOptions::Still() { return store().load(SaveKeys::Still, SaveKeys::StillDefault); }
bool SavedOptions::DamageNumbers() { return store().load(SaveKeys::DamageNumbers, SaveKeys::DamageNumbersDefault); }
bool SavedOptions::ReduceFlashes() { return store().load(SaveKeys::ReduceFlashes, SaveKeys::ReduceFlashesDefault); }
bool SavedOptions::PauseOnFocusLoss() {
    return store().load(SaveKeys::PauseOnFocusLoss, SaveKeys::PauseOnFocusLossDefault);
}

void SavedOptions::ApplyVolumes(engine::AudioMixer& mixer) {
    mixer.setFloat("Master", Volume(SaveKeys::Master));
    mixer.setFloat("Bgm", Volume(SaveKeys::Bgm));
    mixer.setFloat("Se", Volume(SaveKeys::Se));
}

// An override bypasses the rounding in Fps(): 120 passes through as it is, while a saved 120
// becomes 60.
void SavedOptions::ApplyFps() { engine::Time::setTargetFrameRate(s_fpsOverride ? *s_fpsOverride : Fps()); }

void SavedOptions::ApplyLaungage() {
    if (s_laungageOverride) {
        // Any override other than 1 is taken as 0, so laungage stays within the two values used
        // here.
        GameSettings::laungage = *s_laungageOverride == 1 ? 1 : 0;
        return;
    }
    std::string key = LaungageKey();
    GameSettings::laungage = key == SaveKeys::LaungageEnglish ? 1 : 0;
}

// The game reads these copies, so a newly stored switch has no effect on them until this runs
// again.
void SavedOptions::ApplySwitches() {
    GameSettings::isAlreadyStillDontShow = Still();
    s_damageNumbers = DamageNumbers();
    s_reduceFlashes = ReduceFlashes();
    s_pauseOnFocusLoss = PauseOnFocusLoss();
}

void SavedOptions::ApplyAll(engine::AudioMixer& mixer) {
    ApplySwitches();
    ApplyLaungage();
    ApplyFps();
    ApplyVolumes(mixer);
}

// The overrides must be in place before ApplyAll reads them. The frame rate one is set here; a
// language one has to come from OverrideLaungage beforehand.
void SavedOptions::ApplyAtStartup() {
    const auto& fps = engine::Engine::options().fps;
    if (fps) s_fpsOverride = *fps;
    else s_fpsOverride.reset();
    ApplyAll(engine::AudioSystem::instance().mixer());
    OptionWindowScript::ResetReport();
    engine::Report::setProvider("options", [] { return Report(); });
}

// Nothing is applied again here; the current frame rate and language stay until the next Apply
// call.
void SavedOptions::ClearOverrides() {
    s_fpsOverride.reset();
    s_laungageOverride.reset();
}

nlohmann::json SavedOptions::Report() {
    nlohmann::json j = OptionWindowScript::ReportWindow();
    nlohmann::json mixer = nlohmann::json::object();
    auto& m = engine::AudioSystem::instance().mixer();
    for (const char* name : {"Master", "Bgm", "Se"}) {
        float db = 0;
        // A level the mixer cannot give is left out instead of being reported as 0.
        if (m.getFloat(name, db)) mixer[name] = db;
    }
    j["mixer"] = mixer;
    j["targetFps"] = engine::Time::targetFrameRate();
    j["laungage"] = GameSettings::laungage == 1 ? SaveKeys::LaungageEnglish : SaveKeys::LaungageDefault;
    j["still"] = GameSettings::isAlreadyStillDontShow;
    j["damageNumbers"] = s_damageNumbers;
    j["reduceFlashes"] = s_reduceFlashes;
    j["pauseOnFocusLoss"] = s_pauseOnFocusLoss;
    return j;
}

}  // namespace Quillbrook::Mirelight
