/*
 * Animates the pictures of a still: EventActor moves one sprite, EventParticles a swarm of child
 * sprites. Both add up unscaled time, so they keep moving while the game's time scale is zero, and
 * hand it to Apply, which works out the whole pose from that time alone. Enabling restarts at time
 * zero and poses at once. A swarm needs Build first, as Apply moves only the parts it made.
 */
#include "Events/EventActor.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
constexpr float kTau = 6.2831853f;
constexpr float kFadeIn = 0.35f;

// A sine that completes one cycle per period: with period 2 it peaks at t = 0.5. Callers test the
// amplitude first, so an unused effect may leave its period at zero.
float wave(float t, float period) { return std::sin(t / period * kTau); }

// A small deterministic generator per swarm, so a still looks the same every
// time it is shown and does not disturb the game's own random sequence.
struct Lcg {
    uint32_t s;
    float next() {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

float wrap(float v, float lo, float hi) {
    const float w = hi - lo;
    // fmod keeps the sign of its input, hence the correction below. In the range -2 to 2, 3 wraps
    // to -1 and -3 to 1. hi must be above lo.
    float r = std::fmod(v - lo, w);
    if (r < 0) r += w;
    return lo + r;
}
}  // namespace

void EventActor::onEnable() {
    m_time = 0;
    Apply(0);
}

void EventActor::update() {
    m_time += engine::Time::unscaledDeltaTime();
    Apply(m_time);
}

void EventActor::Apply(float t) {
    const StillActor& d = m_data;
    float fadeOut = 1;
    if (d.loop > 0) {
        // Folding the time restarts drift, spin and delay on each pass. The fades at both ends
        // hide the jump: with loop 2, alpha rises until 0.35 and falls from 1.65.
        t = std::fmod(t, d.loop);
        fadeOut = engine::math::clamp01((d.loop - t) / kFadeIn) * engine::math::clamp01(t / kFadeIn);
    }
    // The phase shifts only the repeating motions and the frames; drift, spin and delay keep to t.
    const float tp = t + d.phase;
    engine::Vec2 p = d.at;
    p.x += d.drift.x * t;
    p.y += d.drift.y * t;
    if (d.bob != 0) p.y += d.bob * wave(tp, d.bobPeriod);
    // fabs turns both halves of the sine into hops, so the doubled period gives one hop per
    // hopPeriod.
    if (d.hop != 0) p.y += d.hop * std::fabs(wave(tp, d.hopPeriod * 2));
    if (d.orbit != 0) {
        p.x += d.orbit * std::cos(tp / d.orbitPeriod * kTau);
        p.y += d.orbit * 0.35f * std::sin(tp / d.orbitPeriod * kTau);
    }
    if (d.shake != 0) {
        p.x += d.shake * std::sin(tp * 53.0f);
        p.y += d.shake * std::sin(tp * 41.0f + 1.3f);
    }
    transform().setLocalPosition({p.x, p.y, 0});
    float rot = d.rot + d.spin * t;
    if (d.sway != 0) rot += d.sway * wave(tp, d.swayPeriod);
    transform().setLocalRotation(rot);
    float k = d.pulse != 0 ? 1 + d.pulse * wave(tp, d.pulsePeriod) : 1;
    transform().setLocalScale({d.scale.x * k, d.scale.y * k, 1});
    if (!m_renderer) return;
    engine::Color c = d.color;
    c.a *= fadeOut;
    if (d.delay > 0) c.a *= engine::math::clamp01((t - d.delay) / kFadeIn);
    // Swings between 0.1 and 1, so a blinking actor dims without vanishing.
    if (d.blink > 0) c.a *= 0.55f + 0.45f * std::cos(tp / d.blink * kTau);
    m_renderer->setColor(c);
    if (!m_frames.empty()) {
        const int n = static_cast<int>(m_frames.size());
        // At 8 fps with 4 frames, a time of 0.6 gives step 4, which is frame 0 again.
        m_renderer->setSprite(m_frames[static_cast<int>(std::floor(tp * d.fps)) % n]);
    }
}

void EventParticles::Build() {
    const StillActor& d = m_data;
    // The same seed gives the same swarm. An added or removed draw in the loop changes the parts
    // that follow.
    Lcg rng{static_cast<uint32_t>(d.seed) * 2654435761u + 7u};
    engine::Sprite sprite = engine::SpriteLibrary::get(d.sprite);
    for (int i = 0; i < d.count; ++i) {
        Part p;
        p.start = {rng.range(d.areaMin.x, d.areaMax.x), rng.range(d.areaMin.y, d.areaMax.y)};
        p.velocity = {d.drift.x + rng.range(-d.jitter.x, d.jitter.x), d.drift.y + rng.range(-d.jitter.y, d.jitter.y)};
        p.scale = rng.range(d.sizeRange.x, d.sizeRange.y);
        // Speeds vary from half to one and a half times spin, in either direction.
        p.spin = d.spin * rng.range(0.5f, 1.5f) * (rng.next() < 0.5f ? -1.0f : 1.0f);
        p.phase = rng.range(0, 10);
        m_state.push_back(p);
        auto* o = engine::SceneObject::create(d.sprite, &transform());
        auto* sr = o->addComponent<engine::SpriteRenderer>(sprite);
        sr->setSortingOrder(d.order);
        sr->setFlipX(d.flipX);
        m_parts.push_back(sr);
    }
}

void EventParticles::onEnable() {
    m_time = 0;
    Apply(0);
}

void EventParticles::update() {
    m_time += engine::Time::unscaledDeltaTime();
    Apply(m_time);
}

void EventParticles::Apply(float t) {
    const StillActor& d = m_data;
    for (size_t i = 0; i < m_parts.size() && i < m_state.size(); ++i) {
        const Part& p = m_state[i];
        engine::Transform& tr = m_parts[i]->transform();
        // The position comes from the start and the elapsed time, so a part leaving one edge
        // re-enters at the other.
        float x = wrap(p.start.x + p.velocity.x * t, d.areaMin.x, d.areaMax.x);
        float y = wrap(p.start.y + p.velocity.y * t, d.areaMin.y, d.areaMax.y);
        // Sways sideways here, and after the wrap, so a part may pass the area's edge by up to
        // bob.
        if (d.bob != 0) x += d.bob * wave(t + p.phase, d.bobPeriod);
        tr.setLocalPosition({x, y, 0});
        tr.setLocalRotation(d.rot + p.spin * t);
        tr.setLocalScale({d.scale.x * p.scale, d.scale.y * p.scale, 1});
        engine::Color c = d.color;
        if (d.twinkle) c.a *= 0.5f + 0.5f * std::sin((t + p.phase) * 4.0f);
        if (d.delay > 0) c.a *= engine::math::clamp01((t - d.delay) / kFadeIn);
        m_parts[i]->setColor(c);
    }
}

}  // namespace Quillbrook::Mirelight
