/*
 * Plays the boss introduction as a timeline that update() advances by the frame time. Begin()
 * resets the clock, the phase and the start positions and switches the object on; from then on
 * update() slides, shakes, opens and fades the parts by elapsed time. m_fase steps through 0, 10,
 * 20 and 30 so that each sound plays once, although the movements beside it repeat every frame. At
 * the end the object switches itself off and IsEnd() turns true until the next Begin().
 */
#include "Run/BossEffectScript.h"

#include <algorithm>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Options/SavedOptions.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// The band and the frame both start here, and halfway() then pulls them towards {0, 0}.
constexpr engine::Vec2 kStart{-456.47263f, 204.04103f};
constexpr float kSoftShake = 1.0f;

// Covers half of the remaining way to {0, 0} on each call: an x of -400 becomes -200, then -100.
// It never quite arrives, which is why the frame is set to {0, 0} outright later.
engine::Vec2 halfway(engine::Vec2 p) { return {p.x + (0 - p.x) * 0.5f, p.y + (0 - p.y) * 0.5f}; }

// Each call goes 30% of the remaining way to white and to alpha 0, so an alpha of 1 becomes 0.7,
// then 0.49. Null is accepted because the parts of the scene are optional.
void fade(engine::UIGraphic* g) {
    if (!g) return;
    engine::Color c = g->color();
    g->setColor({c.r + (1 - c.r) * 0.3f, c.g + (1 - c.g) * 0.3f, c.b + (1 - c.b) * 0.3f, c.a + (0 - c.a) * 0.3f});
}

void play(AudioManager::Sfx sfx) {
    if (AudioManager::instance) AudioManager::instance->_PlaySfx(sfx);
}
}  // namespace

engine::UIImage* BossEffectScript::_Image(engine::RectTransform* t) const {
    return t ? t->object()->getComponent<engine::UIImage>() : nullptr;
}

void BossEffectScript::_Fill(const std::string& name, const std::string& title, const engine::Sprite& sprite) {
    if (m_logoText) m_logoText->setText(title);
    if (m_nameText) m_nameText->setText(name);
    if (m_mainImage) m_mainImage->setSprite(sprite);
}

void BossEffectScript::SetData(const std::string& jobName, const std::string& charaName, const engine::Sprite& sprite) {
    _Fill(jobName, charaName, sprite);
    m_hasData = true;
}

// Leaves m_hasData alone, so Begin() may still replace these texts with those of the spawner.
void BossEffectScript::SetDefaultData(const std::string& jobName, const std::string& charaName,
                                      const engine::Sprite& sprite) {
    _Fill(jobName, charaName, sprite);
}

// The window stays 8 units narrower than its column: a column of 400 gives 392, one of 600 gives
// 500. Without a parent, or with a column whose width is 0, it stays at 500.
float BossEffectScript::_FrameWidth() const {
    float w = 500;
    if (m_maskT)
        if (engine::Transform* p = m_maskT->object()->transform().parent())
            if (auto* column = p->object()->getComponent<engine::RectTransform>())
                if (column->size().x > 0) w = std::min(w, column->size().x - 8);
    return w;
}

void BossEffectScript::Begin() {
    // A spawner that holds its boss's texts without handing them over still gets them shown.
    GameManager* gm = GameManager::instance;
    // SetData() sets m_hasData, so the spawner is asked only as long as nothing has been handed
    // over.
    if (!m_hasData && gm && gm->m_spwaner && !gm->m_spwaner->BossName().empty())
        SetData(gm->m_spwaner->BossName(), gm->m_spwaner->BossJobName(), gm->m_spwaner->bossSprite);
    object()->setActive(true);
    m_isBegin = true;
    m_isEnd = false;
    m_fase = 0;
    m_elapsedTime = 0;
    ++beganCount;
    // The frame starts as a low strip; update() later grows it to the full width and a height of
    // 380.
    if (m_maskT) m_maskT->setSize({std::min(376.0f, _FrameWidth()), 28});
    // The texts keep their margin inside the window however wide it opens.
    for (engine::UIText* text : {m_logoText, m_nameText})
        if (text)
            if (auto* r = text->object()->getComponent<engine::RectTransform>())
                r->setSizeDelta({std::min(470.0f, _FrameWidth() - 30), r->sizeDelta().y});
    // Strips and texts stay hidden until the thunder at 1.5 s.
    if (m_warning1) m_warning1->object()->setActive(false);
    if (m_warning2) m_warning2->object()->setActive(false);
    if (m_logoText) m_logoText->object()->setActive(false);
    if (m_nameText) m_nameText->object()->setActive(false);
    if (m_underT) m_underT->setAnchoredPosition(kStart);
    if (m_maskT) m_maskT->setAnchoredPosition(kStart);
}

void BossEffectScript::update() {
    if (!m_isBegin) return;
    float t = m_elapsedTime;
    // Tests the time before this frame's step is added, so the first update after Begin() leaves
    // the band at its start.
    if (t > 0.01f) {
        if (m_fase == 0) {
            play(AudioManager::Sfx::Slash);
            m_fase = 10;
        }
        if (m_underT) m_underT->setAnchoredPosition(halfway(m_underT->anchoredPosition()));
    }
    t += engine::Time::deltaTime();
    m_elapsedTime = t;
    if (t >= 0.3f) {
        // The phases form a chain. If the first step already jumps past 0.3 s, this slash waits
        // for the next update, which sets phase 10 above and then 20 here, so no sound is skipped.
        if (m_fase == 10) {
            play(AudioManager::Sfx::Slash);
            m_fase = 20;
        }
        if (m_maskT) m_maskT->setAnchoredPosition(halfway(m_maskT->anchoredPosition()));
    }
    // Runs after both slides and overwrites their positions, so the parts tremble around {0, 0}.
    // Phase 30 ends it.
    if (t >= 0.9f && m_fase == 20) {
        // The shake before the thunder; with "Reduce flashes" it only trembles.
        const float a = SavedOptions::s_reduceFlashes ? kSoftShake : 5.0f;
        if (m_maskT) m_maskT->setAnchoredPosition({engine::Random::range(-a, a), engine::Random::range(-a, a)});
        if (m_underT) m_underT->setAnchoredPosition({engine::Random::range(-a, a), engine::Random::range(-a, a)});
    }
    if (t >= 1.5f) {
        // The update that reaches 1.5 s has still shaken the parts above, so the frame is centred
        // here; the band settles through its own halving steps.
        if (m_maskT) m_maskT->setAnchoredPosition({0, 0});
        if (m_fase == 20) {
            play(AudioManager::Sfx::Thunder);
            m_fase = 30;
            if (m_logoText) m_logoText->object()->setActive(true);
            if (m_nameText) m_nameText->object()->setActive(true);
        }
        if (m_maskT) {
            engine::Vec2 s = m_maskT->sizeDelta();
            // Each frame closes a tenth of the gap, so the height goes 28, 63.2, 94.9 and on
            // towards 380: fast at first, then slowing.
            m_maskT->setSizeDelta({s.x + (_FrameWidth() - s.x) * 0.1f, s.y + (380 - s.y) * 0.1f});
        }
        const float dt = engine::Time::deltaTime();
        for (auto* w : {m_warning1, m_warning2}) {
            if (!w) continue;
            w->object()->setActive(true);
            // Along the strip's own x axis, which may be turned.
            engine::Vec2 axis = engine::math::rotate({1, 0}, w->transform().localRotation());
            // 480 units a second in opposite directions, about 1250 units from 1.5 s until the end
            // at 4.1 s.
            float d = (w == m_warning1 ? 480.0f : -480.0f) * dt;
            engine::Vec2 p = w->anchoredPosition();
            w->setAnchoredPosition({p.x + axis.x * d, p.y + axis.y * d});
        }
    }
    if (t >= 3.7f) {
        // From here to 4.1 s every update fades all parts one step further.
        fade(_Image(m_warning1));
        fade(_Image(m_warning2));
        fade(_Image(m_maskT));
        fade(_Image(m_underT));
        fade(m_mainImage);
        fade(m_nameText);
        fade(m_logoText);
    }
    if (t >= 4.1f) {
        // Stops update() at its first line, should it be called again before the next Begin().
        m_isBegin = false;
        m_isEnd = true;
        m_elapsedTime = 0;
        ++endedCount;
        object()->setActive(false);
    }
}

nlohmann::json BossEffectScript::reportState() const {
    return {{"playing", m_isBegin},     {"isEnd", m_isEnd},         {"phase", m_fase},
            {"elapsed", m_elapsedTime}, {"beganCount", beganCount}, {"endedCount", endedCount}};
}

}  // namespace Quillbrook::Mirelight
