/*
 * Runs the player character. Each fixed step redraws the health digits and then, while the run is
 * live and not waiting, heals, animates and moves the character. Contacts from both physics
 * callbacks meet in _OnHit(), which takes health, shows the loss, starts the flash that
 * fixedUpdate() counts down, and ends the run when health falls below 0. Health itself belongs to
 * GameManager; this class reads and changes it there.
 */
#include "Run/Player.h"

#include <algorithm>
#include <cmath>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Field/Enemy.h"
#include "Flow/TitleWalker.h"
#include "Input/DeviceWords.h"
#include "Input/InputEx.h"
#include "Options/SavedOptions.h"
#include "Run/DamagePop.h"
#include "Weapons/Hand.h"
#include "Weapons/Scanner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"

namespace Quillbrook::Mirelight {

bool Player::s_forceInvincible = false;

// `remain` runs from 0.1 down to 0. The soft colour starts at {1, 0.55, 0.55}, is {1, 0.775,
// 0.775} at 0.05 and ends white; the other is a full red that goes from 0.9 to 1.
engine::Color Player::HitFlashColor(float remain, bool soft) {
    if (!soft) return {1 - remain, 0, 0, 1};
    // A light red that fades out: no jump from white to near black and back,
    // which strobes when contacts restart the flash every few frames.
    float k = std::clamp(remain / 0.1f, 0.0f, 1.0f) * 0.45f;
    return {1, 1 - k, 1 - k, 1};
}

namespace {
// Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
int nearestEven(double v) { return engine::math::roundToEven(v); }
}  // namespace

void Player::awake() {
    rigid = object()->getComponent<engine::Rigidbody>();
    spriter = object()->getComponent<engine::SpriteRenderer>();
    scanner = object()->getComponent<Scanner>();
    hands = object()->getComponentsInChildren<Hand>(true);
    t = &transform();
    // Read only here, so setting the flag later does not affect a player that is already awake.
    if (s_forceInvincible) isInvinsible = true;
}

void Player::start() {
    if (m_enterButton) m_enterButton->addClickListener([] { InputEx::SetEnter(); });
}

void Player::UpdateHealthDigits() {
    GameManager* gm = GameManager::instance;
    // Blanks all places first, so a drop from 100 to 99 leaves no stale hundreds digit.
    for (auto* sr : m_healthNumSrs)
        if (sr) sr->setSprite({});
    if (!gm || m_healthNumSrs.size() < 3 || m_numSprites.size() < 10) return;
    int n = static_cast<int>(std::trunc(gm->health));
    // Three places hold at most 999. Health below 1 becomes 0, for which no digit is drawn.
    n = std::clamp(n, 0, 999);
    auto place = [&](int i, float x) {
        engine::Transform& tr = m_healthNumSrs[i]->transform();
        engine::Vec3 p = tr.localPosition();
        tr.setLocalPosition({x, p.y, p.z});
    };
    auto digit = [&](int i, int d) { m_healthNumSrs[i]->setSprite(m_numSprites[d]); };
    // Place 0 is the units digit and sits rightmost: 256 puts 6 at 0.005, 5 at 0 and 2 at -0.005.
    // Shorter numbers move their digits so that they stay centred.
    if (n >= 100) {
        place(0, 0.005f);
        place(1, 0.0f);
        place(2, -0.005f);
        digit(0, n % 10);
        digit(1, n / 10 % 10);
        digit(2, n / 100);
    } else if (n >= 10) {
        place(0, 0.003f);
        place(1, -0.003f);
        digit(0, n % 10);
        digit(1, n / 10);
    } else if (n >= 1) {
        place(0, 0.0f);
        digit(0, n);
    }
}

void Player::fixedUpdate() {
    GameManager* gm = GameManager::instance;
    // Comes before the checks below, so the digits stay right even while the run is stopped.
    UpdateHealthDigits();
    if (!gm || !gm->isLive) return;
    if (gm->isWait) {
        Rigidbody2DExtension::Pause(rigid, object());
        return;
    }
    Rigidbody2DExtension::Resume(rigid, object());
    float dt = engine::Time::deltaTime();

    if (m_damageEffectRemain > 0) {
        m_damageEffectRemain = std::max(m_damageEffectRemain - dt, 0.0f);
        if (spriter) spriter->setColor(HitFlashColor(m_damageEffectRemain, SavedOptions::s_reduceFlashes));
    } else if (spriter) {
        spriter->setColor({1, 1, 1, 1});
    }

    m_elapsedTime += dt;
    m_elasedHealTime += dt;
    if (m_elasedHealTime >= 1) {
        // Subtracts instead of setting 0, so the part beyond the full second counts towards the
        // next one.
        m_elasedHealTime -= 1;
        // A healPower of 5 restores 0.5 health a second, never beyond the maximum.
        gm->health = std::min(gm->health + gm->status.healPower * 0.1f, static_cast<float>(gm->status.health));
    }

    if (m_buttonUISr) {
        const DeviceWords::Device d = DeviceWords::Current();
        const auto& set = m_actSprites[d == DeviceWords::Device::Keyboard ? 1 : d == DeviceWords::Device::Pad ? 2 : 0];
        // An empty set for the current device keeps the sprites shown so far.
        if (!set.empty()) m_lClickSprites = set;
    }
    if (!m_lClickSprites.empty() && m_buttonUISr) {
        int n = static_cast<int>(m_lClickSprites.size());
        // Moves on one sprite a second. The double remainder keeps the index within 0..n-1 even
        // for a negative number.
        m_buttonUISr->setSprite(m_lClickSprites[((nearestEven(m_elapsedTime) % n) + n) % n]);
    }

    const CharaDataList* list = m_charaDataList ? m_charaDataList : gm->charaDataList;
    if (spriter && list && GameSettings::playerId < static_cast<int>(list->List.size())) {
        const CharaData& c = list->List[GameSettings::playerId];
        if (gm->health <= 0) {
            spriter->setSprite(c.deadSprite);
        } else if (!c.sprites.empty()) {
            int n = static_cast<int>(c.sprites.size());
            // Twenty sprites a second: at 0.42 s the count is 8, which with six sprites shows
            // index 2.
            spriter->setSprite(c.sprites[((nearestEven(m_elapsedTime * 20.0) % n) + n) % n]);
        }
    }

    if (m_healthGaugeT && gm->status.health != 0) {
        float r = gm->health / static_cast<float>(gm->status.health);
        m_healthGaugeT->setLocalScale({r, 1, 1});
        engine::Vec3 p = m_healthGaugeT->localPosition();
        // The gauge moves left as it shrinks: at half health it has scale 0.5 and x -0.01.
        m_healthGaugeT->setLocalPosition({(1 - r) * -0.02f, p.y, p.z});
    }

    float s = static_cast<float>(gm->status.moveSpeed);
    if (gm->isHome && engine::Input::getKey(engine::Key::LeftShift)) s = 300;

    inputVec = {engine::Input::getAxisRaw("Horizontal"), engine::Input::getAxisRaw("Vertical")};
    if (!engine::Input::joystickNames().empty()) {
        engine::Vec2 stick = engine::Input::padLeftStick();
        // The stick replaces the axes only while it is tilted, so the keyboard still works with a
        // pad connected.
        if (stick.x != 0 || stick.y != 0) inputVec = stick;
    }
    // Comes last, so the walker's direction overrides keys and stick.
    if (m_autoWalker) inputVec = m_autoWalker->Direction();
    // Only the direction counts, so diagonals are no faster and a slight tilt walks at full speed.
    // Near zero there is no direction to normalise.
    engine::Vec2 d = inputVec.length() <= 1e-5f ? engine::Vec2{} : inputVec.normalized();
    // A speed of 100 means 6 world units a second, or 0.12 in a step of 0.02 s.
    engine::Vec2 delta = d * s * 0.06f * dt;
    // Skipped without input, so m_lastVec keeps the last direction walked.
    if (inputVec.x != 0 || inputVec.y != 0) m_lastVec = delta.normalized();
    if (rigid) rigid->movePosition(rigid->position() + delta);
}

void Player::lateUpdate() {
    GameManager* gm = GameManager::instance;
    // Without sideways input the sprite keeps the side it last faced.
    if (!gm || !gm->isLive || inputVec.x == 0 || !spriter) return;
    spriter->setFlipX(inputVec.x < 0);
}

void Player::ShowButtonUI(const std::string&) {
    m_isButtonUIShown = true;
    if (m_buttonUISr) m_buttonUISr->setEnabled(true);
    if (m_enterButton) m_enterButton->setInteractable(true);
}

void Player::HideButtonUI() {
    m_isButtonUIShown = false;
    if (m_buttonUISr) m_buttonUISr->setEnabled(false);
    if (m_enterButton) m_enterButton->setInteractable(false);
}

void Player::BeginChestBox() { startRoutine(ChestBoxCor()); }

// Holds the run for two frames. The manager is looked up again afterwards because it may have gone
// in the meantime.
engine::Routine Player::ChestBoxCor() {
    if (GameManager::instance) GameManager::instance->isWait = true;
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (GameManager::instance) GameManager::instance->isWait = false;
}

void Player::onTriggerStay(engine::Collider& other) { _OnHit(other.object(), other.object()->tag()); }
void Player::onCollisionStay(const engine::Collision& c) { _OnHit(c.object, c.object ? c.object->tag() : ""); }

void Player::_OnHit(engine::SceneObject* obj, const std::string& tag) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->isLive) return;
    if (tag == "ChestBox") {
        startRoutine(ChestBoxCor());
        return;
    }
    if (tag != "Enemy" || !obj) return;
    // The run wait freezes the field: an enemy still standing against the
    // player (the seconds after the boss falls) does it no harm.
    if (gm->isWait) return;
    Enemy* e = obj->getComponent<Enemy>();
    if (!e) return;
    float dt = engine::Time::deltaTime();
    // Losses are counted in whole numbers of rounded-up health: 50.2 to 49.9 goes from 51 to 50
    // and shows 1, while 50.9 to 50.6 shows nothing. Small continuous damage thus appears only
    // when a whole point is gone.
    float h0 = std::ceil(gm->health);
    if (!isInvinsible) {
        // An enemy that dies on contact deals its whole attack power at once. The others deal ten
        // times theirs per second of contact: a power of 2 takes 0.4 in a step of 0.02 s.
        if (e->IsHitDead()) gm->health -= e->GetAttackPower();
        else gm->health -= e->GetAttackPower() * dt * 10.0f;
    }
    // Such an enemy dies even when the player is invincible and loses nothing.
    if (e->IsHitDead()) e->Dead();
    float lost = h0 - std::ceil(gm->health);
    // Contact repeats every step; waiting until the flash is nearly over keeps the sound from
    // restarting each time.
    if (!(m_damageEffectRemain > 0.02f)) {
        m_damageEffectRemain = 0.1f;
        if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Damage, 0.3f);
    }
    if (lost > 0 && gm->pool) {
        // Beside the health bar, not over the figure.
        engine::Vec3 p = t->localPosition();
        DamagePop::ShowPlayerHit(*gm->pool, m_damagePop,
                                 {p.x + 0.9f + engine::Random::range(-0.1f, 0.1f),
                                  p.y + 1.4f + engine::Random::range(-0.1f, 0.1f), p.z},
                                 static_cast<int>(lost));
    }
    // Refilled before the test below, so the title screen's walk cannot end in a game over.
    if (GameSettings::isTitleMode) gm->health = static_cast<float>(gm->status.health);
    if (gm->health < 0) {
        // The fallen figure in its own colours, not a red silhouette.
        m_damageEffectRemain = 0;
        if (spriter) spriter->setColor({1, 1, 1, 1});
        const auto& kids = transform().children();
        // The first two children stay visible; everything after them is switched off with the
        // fallen figure.
        for (size_t i = 2; i < kids.size(); ++i) kids[i]->object()->setActive(false);
        gm->GameOver();
    }
}

void Rigidbody2DExtension::Pause(engine::Rigidbody* body, engine::SceneObject* object) {
    if (!body || !object) return;
    auto* holder = object->addComponent<Velocity2DTmp>();
    holder->Set(body->angularVelocity(), body->velocity());
    body->setKinematic(true);
}

// Does nothing without a holder, so fixedUpdate() can call it on every step, paused before or not.
void Rigidbody2DExtension::Resume(engine::Rigidbody* body, engine::SceneObject* object) {
    if (!body || !object) return;
    auto* holder = object->getComponent<Velocity2DTmp>();
    if (!holder) return;
    body->setKinematic(false);
    body->setVelocity(holder->Velocity());
    body->setAngularVelocity(holder->AngularVelocity());
    engine::SceneObject::destroyComponent(holder);
}

}  // namespace Quillbrook::Mirelight
