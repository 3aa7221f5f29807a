#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

class LevelUpShopWindowScript;

// The shop counter in the hub: lit while stood on; the enter pulse opens the
// upgrade shop. It also starts the hub's music.
class ShopScript : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_sr = nullptr;
    bool m_isHit = false;
    engine::Sprite m_defaultSprite;
    engine::Sprite m_enterSprite;
    LevelUpShopWindowScript* m_window = nullptr;

protected:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace Quillbrook::Mirelight
