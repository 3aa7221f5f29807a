#include "Events/EventStillScript.h"

#include <algorithm>
#include <cmath>

#include "Core/AudioManager.h"
#include "Core/GameSettings.h"
#include "Input/InputEx.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

float EventStillScript::s_reservedLeft = 0;
float EventStillScript::s_reservedBottom = 0;

namespace {
constexpr float kFadeSeconds = 0.3f;
}

void EventStillScript::start() {
    m_isGallery = engine::SceneManager::isLoaded("EventViewerUI");
    // In the gallery the pictures turn by tap or by left and right.
    if (m_hint && m_isGallery) m_hint->setText("◀ ▶");
    if (m_index < 0) ShowStill(0);
}

void EventStillScript::ShowStill(int index) {
    const int n = Count();
    if (n == 0) return;
    index = ((index % n) + n) % n;
    for (int i = 0; i < n; ++i)
        if (m_stills[i]) m_stills[i]->setActive(i == index);
    m_index = index;
    m_elapsed = 0;
    if (m_camera && index < static_cast<int>(m_skies.size())) m_camera->setBackgroundColor(m_skies[index]);
    if (m_caption) {
        const auto& texts = GameSettings::laungage == 0 ? m_captionJp : m_captionEn;
        m_caption->setText(index < static_cast<int>(texts.size()) ? texts[index] : "");
    }
    if (m_page) m_page->setText(std::to_string(index + 1) + " / " + std::to_string(n));
    if (m_fade) m_fade->setColor({0, 0, 0, 1});
}

void EventStillScript::update() {
    const float dt = engine::Time::unscaledDeltaTime();
    m_elapsed += dt;
    if (m_fade) {
        const float a = engine::math::clamp01(1 - m_elapsed / kFadeSeconds);
        m_fade->setColor({0, 0, 0, a});
        m_fade->object()->setActive(a > 0);
    }
    if (m_hint) {
        // Nothing to turn on the last still after a run: the continue screen speaks.
        const bool shown = m_isGallery || !IsLast();
        m_hint->object()->setActive(shown);
        m_hint->setColor({1, 0.92f, 0.6f, 0.45f + 0.55f * std::fabs(std::cos(m_elapsed * 3.0f))});
    }
    layout();
    if (m_elapsed >= kMinShowSeconds) readInput();
}

void EventStillScript::readInput() {
    int step = 0;
    if (m_isGallery) {
        // The gallery keeps confirm and the list's clicks; a tap on the
        // picture itself, or left and right, turn the stills.
        if (InputEx::IsRight()) step = 1;
        else if (InputEx::IsLeft()) step = -1;
        else if (InputEx::IsTouch() && !engine::UIEventSystem::isPointerOverUI() &&
                 !engine::UIEventSystem::anyPointerCaptured())
            step = 1;
    } else {
        if (IsLast()) return;
        if (InputEx::IsCancel()) {
            ShowStill(Count() - 1);
            return;
        }
        if (engine::Input::getButtonDown("Submit") || InputEx::IsTouch() || InputEx::IsEnter()) step = 1;
    }
    if (step == 0) return;
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Select);
    ShowStill(m_index + step);
}

void EventStillScript::layout() {
    const float reserved = m_isGallery ? s_reservedLeft : 0;
    // The continue screen's prompt runs along the bottom with the last still:
    // the caption and the picture rise above it.
    const float lift = m_isGallery ? s_reservedBottom : IsLast() ? kContinueBarHeight : 0;
    engine::Canvas* canvas = m_caption ? m_caption->object()->getComponentInParent<engine::Canvas>() : nullptr;
    if (m_captionBox && canvas) {
        // As wide as the house style wants, or as the free part of the screen allows.
        const float width = std::min(kCaptionWidth, canvas->size().x - reserved - 24);
        m_captionBox->setAnchoredPosition({reserved * 0.5f, kCaptionBottom + lift});
        m_captionBox->setSizeDelta({width, m_captionBox->sizeDelta().y});
    }
    if (m_camera) {
        // Keep the picture centred in the part of the screen left free.
        const engine::Vec2i screen = engine::Application::screenSize();
        engine::Vec2 shift{};
        if (canvas && screen.y > 0) {
            const float unitsPerUi = m_camera->orthographicSize() * 2 / (screen.y / canvas->scaleFactor());
            shift = {-reserved * 0.5f * unitsPerUi, -lift * 0.5f * unitsPerUi};
        }
        engine::Vec3 p = m_camera->transform().localPosition();
        m_camera->transform().setLocalPosition({shift.x, shift.y, p.z});
    }
}

}  // namespace Quillbrook::Mirelight
