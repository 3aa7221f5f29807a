#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
class HighPassFilter;
class MixerGroup;
class AudioLibrary;
}  // namespace engine

namespace Quillbrook::Mirelight {

// Plays the music and every sound effect. One for the whole program: its
// object survives scene changes. Effects that can fire hundreds of times a
// frame (hits, deaths, gem pickups) are counted and played at most three
// times per frame.
class AudioManager : public engine::Behaviour {
public:
    enum class Bgm { Title = 0, Home = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4, Stage4 = 5, Ending = 6 };
    enum class Sfx {
        Dead = 0,
        Hit = 1,
        LevelUp = 3,
        Lose = 4,
        Melee = 5,
        Range = 7,
        Select = 8,
        Win = 9,
        Miss = 10,
        Thunder = 11,
        Slash = 12,
        Exp = 13,
        Damage = 14
    };
    struct AudioData {
        std::shared_ptr<const engine::AudioClip> source;
        float volume = 0.5f;
    };

    static AudioManager* instance;

    // Authoring values.
    std::vector<std::shared_ptr<const engine::AudioClip>> bgmClips;
    float bgmVolume = 0.5f;
    std::vector<AudioData> sfxClips;
    float sfxVolume = 0.5f;
    int channels = 16;
    engine::MixerGroup* m_bgm = nullptr;
    engine::MixerGroup* m_se = nullptr;

    // Built at creation.
    std::shared_ptr<engine::AudioSource> bgmPlayer;
    std::shared_ptr<engine::HighPassFilter> bgmEffect;
    std::vector<std::shared_ptr<engine::AudioSource>> sfxPlayers;
    int channelIndex = 0;
    int m_hitCount = 0, m_expCount = 0, m_enemyDeadCount = 0;

    void PlayBgm(Bgm bgm);
    void StopBgm();
    void EffectBgm(bool isPlay);
    float GetMainVolume() const;
    void PlaySfx(Sfx sfx);
    void _PlaySfx(Sfx sfx);
    void PlaySfx(Sfx sfx, float v);
    void PlaySfxForce(Sfx sfx);

    // Fills the clip tables from the game's clip library, in enumeration order.
    // The clips of the library; its music may still be in the making (in the
    // game's order of need): PlayBgm has a piece finished before it plays it.
    void useLibrary(const engine::AudioLibrary& library);
    // Which clip a request plays (the variant is drawn here for Hit and Melee).
    int clipIndex(Sfx sfx) const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    const engine::AudioLibrary* m_library = nullptr;
    void playOn(int channel, Sfx sfx, float factor);
};

}  // namespace Quillbrook::Mirelight
