/*
 * Keeps the music and effect clips in tables and plays them, the music on one looping source, the
 * effects on a pool of channels. An enum value is the index into its table, so names, volumes and
 * enum values must stay in step. awake() builds the sources and useLibrary() fills the tables;
 * until both have run, play requests come to nothing. Dead, Hit and Exp requests without a volume
 * factor only raise counters, which update() turns into sounds once a frame.
 */
#include "Core/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HighPassFilter.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {

AudioManager* AudioManager::instance = nullptr;

namespace {
// Indexed by the Bgm value: Stage1, 2, picks the third name.
const char* const kBgmNames[] = {"Title", "Home", "Stage1", "Stage2", "Stage3", "Stage4", "Ending"};
// Clip order: each effect's value is the index of its first clip.
const char* const kSfxNames[] = {"Dead",   "Hit1", "Hit2", "LevelUp", "Lose",  "Melee1", "Melee2", "Range",
                                 "Select", "Win",  "Miss", "Thunder", "Slash", "Exp",    "Damage"};
// Clip volumes: the frequent effects sit lower so a crowd never drowns the music.
const float kSfxVolumes[] = {0.35f, 0.3f, 0.3f, 0.6f, 0.7f, 0.4f, 0.4f, 0.35f,
                             0.6f,  0.7f, 0.6f, 0.7f, 0.7f, 0.3f, 0.5f};
}  // namespace

void AudioManager::useLibrary(const engine::AudioLibrary& library) {
    // Kept by address: the library must outlive later PlayBgm() calls.
    m_library = &library;
    // The boot screen's title music first, then the way through the game.
    library.renderFirst({std::begin(kBgmNames), std::end(kBgmNames)});
    // A name the library lacks still takes a slot, as null, so the clips after it keep their
    // index.
    bgmClips.clear();
    for (const char* n : kBgmNames) bgmClips.push_back(library.contains(n) ? library.find(n) : nullptr);
    sfxClips.clear();
    for (size_t i = 0; i < std::size(kSfxNames); ++i)
        sfxClips.push_back({library.contains(kSfxNames[i]) ? library.find(kSfxNames[i]) : nullptr, kSfxVolumes[i]});
}

void AudioManager::awake() {
    instance = this;
    engine::SceneManager::dontDestroyOnLoad(object());
    auto& sys = engine::AudioSystem::instance();
    if (!m_bgm) m_bgm = sys.mixer().group("Bgm");
    if (!m_se) m_se = sys.mixer().group("Se");

    engine::SceneObject::create("BgmPlayer", &transform());
    bgmPlayer = sys.createSource();
    bgmPlayer->setLoop(true);
    bgmPlayer->setVolume(bgmVolume);
    bgmPlayer->setOutputGroup(m_bgm);
    bgmEffect = std::make_shared<engine::HighPassFilter>();
    bgmEffect->setEnabled(false);
    bgmPlayer->setFilter(bgmEffect);

    engine::SceneObject::create("SfxPlayer", &transform());
    sfxPlayers.clear();
    for (int i = 0; i < channels; ++i) {
        auto s = sys.createSource();
        s->setBypassListenerEffects(true);
        s->setVolume(sfxVolume);
        s->setOutputGroup(m_se);
        sfxPlayers.push_back(s);
    }
}

void AudioManager::onDestroy() {
    // Another manager may have taken over instance in its own awake(); destroying this one must
    // not clear that.
    if (instance == this) instance = nullptr;
}

void AudioManager::PlayBgm(Bgm bgm) {
    int i = static_cast<int>(bgm);
    if (!bgmPlayer || i < 0 || i >= static_cast<int>(bgmClips.size())) return;
    if (m_library && bgmClips[i]) m_library->hurry(*bgmClips[i]);
    bgmPlayer->setClip(bgmClips[i]);
    bgmPlayer->setVolume(GetMainVolume());
    bgmPlayer->play();
}

void AudioManager::StopBgm() {
    if (bgmPlayer) bgmPlayer->stop();
}

void AudioManager::EffectBgm(bool isPlay) {
    if (bgmEffect) bgmEffect->setEnabled(isPlay);
}

float AudioManager::GetMainVolume() const { return engine::AudioSystem::mediaVolume(); }

// Melee is 5 and draws clip 5 or 6, Hit is 1 and draws 1 or 2; Lose, 4, stays 4. Each call draws
// anew, so playOn() calls it once and uses the result for both source and volume.
int AudioManager::clipIndex(Sfx sfx) const {
    int v = static_cast<int>(sfx);
    // Hit and Melee are the effects whose value ORed with 4 gives 5: two variants.
    if ((v | 4) == 5) v += engine::Random::range(0, 2);
    return v;
}

void AudioManager::PlaySfx(Sfx sfx) {
    switch (sfx) {
    case Sfx::Dead: ++m_enemyDeadCount; return;
    case Sfx::Hit: ++m_hitCount; return;
    case Sfx::Exp: ++m_expCount; return;
    default: _PlaySfx(sfx);
    }
}

// Goes past the counting switch to the two-argument overload; update() plays its counts through
// here, since PlaySfx(sfx) would only count them again.
void AudioManager::_PlaySfx(Sfx sfx) { PlaySfx(sfx, 1.0f); }

// Searches from the last channel used and wraps around: with 16 channels and channelIndex 14 it
// tries 14, 15, 0, 1 and so on. When all are busy the effect is dropped.
void AudioManager::PlaySfx(Sfx sfx, float v) {
    int n = static_cast<int>(sfxPlayers.size());
    for (int i = 0; i < n; ++i) {
        int c = (channelIndex + i) % n;
        if (sfxPlayers[c]->isPlaying()) continue;
        channelIndex = c;
        playOn(c, sfx, v);
        return;
    }
}

// Takes the channel at channelIndex even if it is still playing.
void AudioManager::PlaySfxForce(Sfx sfx) {
    int n = static_cast<int>(sfxPlayers.size());
    if (n == 0) return;
    int c = channelIndex % n;
    channelIndex = c;
    playOn(c, sfx, 1.0f);
}

void AudioManager::playOn(int channel, Sfx sfx, float factor) {
    int clip = clipIndex(sfx);
    auto& player = sfxPlayers[channel];
    if (clip < 0 || clip >= static_cast<int>(sfxClips.size())) return;
    player->setClip(sfxClips[clip].source);
    player->setVolume(sfxClips[clip].volume * GetMainVolume() * factor);
    player->play();
}

void AudioManager::update() {
    auto& sys = engine::AudioSystem::instance();
    // A headless run has no device clock: sound time follows the game's frames.
    if (sys.mode() == engine::AudioSystem::Mode::Headless) sys.advance(engine::Time::unscaledDeltaTime());
    // Set every frame so that a changed media volume reaches music already playing; it replaces
    // the bgmVolume from awake().
    if (bgmPlayer) bgmPlayer->setVolume(GetMainVolume());
    // Requests above three are dropped, not carried over: 200 hits in a frame ask for three
    // sounds, each with its own variant.
    for (int i = 0; i < std::min(m_hitCount, 3); ++i) _PlaySfx(Sfx::Hit);
    for (int i = 0; i < std::min(m_expCount, 3); ++i) _PlaySfx(Sfx::Exp);
    for (int i = 0; i < std::min(m_enemyDeadCount, 3); ++i) _PlaySfx(Sfx::Dead);
    m_hitCount = m_expCount = m_enemyDeadCount = 0;
    sys.update();
}

}  // namespace Quillbrook::Mirelight
