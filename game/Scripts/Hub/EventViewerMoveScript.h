#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The hub's entrance to the event gallery: lit while stood on; the enter
// pulse opens the gallery.
class EventViewerMoveScript : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_sr = nullptr;
    bool m_isHit = false;
    engine::Sprite m_defaultSprite;
    engine::Sprite m_enterSprite;

protected:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace Quillbrook::Mirelight
