#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

class PoolManager;

// A floating damage number; switches itself off 0.8 s after it was set.
class DamagePop : public engine::Behaviour {
public:
    std::vector<engine::Sprite> m_sprites;   // values 10-99
    std::vector<engine::Sprite> m_sprites2;  // values 1-9
    std::vector<engine::Sprite> m_sprites3;  // 100 and more
    // Every number over the player: damage taken has a colour of its own, so
    // it never reads as a big hit (the three sets above when it is missing).
    std::vector<engine::Sprite> m_sprites4;
    engine::Transform* t = nullptr;
    std::array<engine::SpriteRenderer*, 3> m_srs{};  // units, tens, hundreds
    float m_elapsedTime = 0;

    // An enemy's damage.
    void SetValue(int value);
    // The player's damage (the flag is not used).
    void SetValue(int value, bool isTest);
    // Adds to the number shown, in its own kind, without starting its time again.
    void AddValue(int value);
    int Value() const { return m_value; }
    bool IsPlayerDamage() const { return m_isPlayer; }

    // A target's hold on the number it shows: a recycled number, now another
    // target's, is not its own any more.
    struct Handle {
        engine::Ref<DamagePop> pop;
        uint32_t serial = 0;
    };

    // Hits that come quickly one after another on one target add up in one
    // number instead of stacking into a column: a hit within kMergeSeconds
    // of the number that target shows goes into that number. `last` holds the
    // target's number. A new enemy number is left out once a frame has made
    // kNewPerFrame of them (a crowd hit at once would bury the field in
    // digits); the player's own numbers always show. `last` holds the
    // target's number; null when nothing shows.
    static constexpr float kMergeSeconds = 0.45f;
    static constexpr int kNewPerFrame = 16;
    static DamagePop* ShowEnemyHit(PoolManager& pool, Handle& last, engine::Vec3 at, int value);
    static DamagePop* ShowPlayerHit(PoolManager& pool, Handle& last, engine::Vec3 at, int value);

    void awake() override;
    void update() override;

    // Which digit sprite a place shows, as set * 10 + digit (sets in the
    // order m_sprites, m_sprites2, m_sprites3, m_sprites4); -1 for none. The pool batches by it.
    int ShownDigit(int place) const { return m_shown[place]; }

private:
    void show(int value, const std::vector<engine::Sprite>& set);
    void showValue();
    void clearShown();
    std::array<int, 3> m_shown{-1, -1, -1};
    int m_value = 0;
    bool m_isPlayer = false;
    uint32_t m_serial = 0;  // one more with every SetValue
    static DamagePop* mergeable(Handle& last, bool player);
    static int64_t s_frame;
    static int s_newThisFrame;
};

}  // namespace Quillbrook::Mirelight
