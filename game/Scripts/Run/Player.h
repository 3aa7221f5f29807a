#pragma once
#include <array>
#include <vector>

#include "Run/DamagePop.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
class UIButton;
}  // namespace engine

namespace Quillbrook::Mirelight {

class CharaDataList;
class Hand;
class Scanner;
class TitleWalker;

// The walking character: moves its body by the input axes, animates, shows
// and regenerates its health, takes damage from touching enemies and ends
// the run when health falls below 0.
class Player : public engine::Behaviour {
public:
    engine::Vec2 inputVec{};
    Scanner* scanner = nullptr;
    std::vector<Hand*> hands;
    std::vector<engine::Sprite> m_lClickSprites;
    // The press-to-act mark for the device in hand: [0] a finger (touch and
    // mouse), [1] the confirm key, [2] a pad's A; each replaces
    // m_lClickSprites while that device is the one used last.
    std::array<std::vector<engine::Sprite>, 3> m_actSprites;
    engine::SpriteRenderer* m_buttonUISr = nullptr;
    engine::UIButton* m_enterButton = nullptr;
    engine::Rigidbody* rigid = nullptr;
    engine::SpriteRenderer* spriter = nullptr;
    engine::Transform* t = nullptr;
    engine::Transform* m_healthGaugeT = nullptr;
    const CharaDataList* m_charaDataList = nullptr;
    std::vector<engine::SpriteRenderer*> m_healthNumSrs;
    std::vector<engine::Sprite> m_numSprites;
    float m_elapsedTime = 0;
    float m_elasedHealTime = 0;
    bool isInvinsible = false;
    float m_damageEffectRemain = 0;
    engine::Vec2 m_lastVec{0, 1};
    // Set on the self-playing run behind the title: it steers instead of the input.
    TitleWalker* m_autoWalker = nullptr;

    void Init() {}
    engine::Vec2 GetLastVec() const { return m_lastVec; }
    void ShowButtonUI(const std::string& v);
    void HideButtonUI();
    // Between ShowButtonUI and HideButtonUI: a spot of the field offers an
    // action that the on-screen enter button does.
    bool IsButtonUIShown() const { return m_isButtonUIShown; }
    void BeginChestBox();
    void _OnHit(engine::SceneObject* obj, const std::string& tag);
    // The health digits for a health value (public for tests).
    void UpdateHealthDigits();

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onCollisionStay(const engine::Collision& c) override;

    // Developer flag --invincible.
    static bool s_forceInvincible;
    // The sprite's colour `remain` seconds before the red hit flash ends;
    // soft: the gentler flash of the "Reduce flashes" option.
    static engine::Color HitFlashColor(float remain, bool soft);

private:
    bool m_isButtonUIShown = false;
    // The number of the damage being taken: contact damage every physics
    // step adds up in it instead of stacking a column of ones.
    DamagePop::Handle m_damagePop;
    engine::Routine ChestBoxCor();
};

// Freezes and thaws a body during a run wait, keeping its velocities in a
// holder component on the object.
class Velocity2DTmp : public engine::Component {
public:
    float _angularVelocity = 0;
    engine::Vec2 _velocity{};
    float AngularVelocity() const { return _angularVelocity; }
    engine::Vec2 Velocity() const { return _velocity; }
    void Set(float angular, engine::Vec2 velocity) {
        _angularVelocity = angular;
        _velocity = velocity;
    }
};

class Rigidbody2DExtension {
public:
    static void Pause(engine::Rigidbody* body, engine::SceneObject* object);
    static void Resume(engine::Rigidbody* body, engine::SceneObject* object);
};

}  // namespace Quillbrook::Mirelight
