#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// A floating damage number; switches itself off 0.8 s after it was set.
class DamagePop : public engine::Behaviour {
public:
    std::vector<engine::Sprite> m_sprites;   // values 10-99
    std::vector<engine::Sprite> m_sprites2;  // values 1-9
    std::vector<engine::Sprite> m_sprites3;  // 100 and more, and every number over the player
    engine::Transform* t = nullptr;
    std::array<engine::SpriteRenderer*, 3> m_srs{};  // units, tens, hundreds
    float m_elapsedTime = 0;

    // An enemy's damage.
    void SetValue(int value);
    // The player's damage (the flag is not used).
    void SetValue(int value, bool isTest);

    void awake() override;
    void update() override;

    // Which digit sprite a place shows, as set * 10 + digit (sets in the
    // order m_sprites, m_sprites2, m_sprites3); -1 for none. The pool batches by it.
    int ShownDigit(int place) const { return m_shown[place]; }

private:
    void show(int value, const std::vector<engine::Sprite>& set);
    void clearShown();
    std::array<int, 3> m_shown{-1, -1, -1};
};

}  // namespace Quillbrook::Mirelight
