#include "Run/DamagePop.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void DamagePop::awake() {
    if (!t) t = &transform();
}

void DamagePop::show(int value, const std::vector<engine::Sprite>& set) {
    if (set.size() < 10) return;
    const int setIndex = &set == &m_sprites ? 0 : &set == &m_sprites2 ? 1 : 2;
    int digits[3] = {value % 10, value / 10 % 10, value / 100 % 10};
    int count = value >= 100 ? 3 : value >= 10 ? 2 : 1;
    for (int i = 0; i < count; ++i)
        if (m_srs[i]) {
            m_srs[i]->setSprite(set[digits[i]]);
            m_shown[i] = setIndex * 10 + digits[i];
        }
}

void DamagePop::clearShown() {
    for (auto* sr : m_srs)
        if (sr) sr->setSprite({});
    m_shown = {-1, -1, -1};
}

void DamagePop::SetValue(int value) {
    m_elapsedTime = 0;
    clearShown();
    if (value <= 0) return;
    if (value <= 9) show(value, m_sprites2);
    else if (value <= 99) show(value, m_sprites);
    else show(std::min(value, 999), m_sprites3);
}

void DamagePop::SetValue(int value, bool) {
    m_elapsedTime = 0;
    clearShown();
    if (value <= 0) return;
    show(std::min(value, 999), m_sprites3);
}

void DamagePop::update() {
    m_elapsedTime += engine::Time::deltaTime();
    if (m_elapsedTime > 0.8f) object()->setActive(false);
}

}  // namespace Quillbrook::Mirelight
