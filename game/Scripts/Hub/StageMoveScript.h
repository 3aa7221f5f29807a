#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

// A stage entrance in the hub. It opens once the stage before it has been
// cleared (the first stage is opened by the scene); standing on an open one
// dims it, and the enter pulse starts that stage through the intro card.
// A locked one plays the miss sound instead.
class StageMoveScript : public engine::Behaviour {
public:
    int m_id = 0;
    engine::SpriteRenderer* m_sr = nullptr;
    engine::SpriteRenderer* m_longTimeSr = nullptr;  // hold gauge
    engine::SpriteRenderer* m_blockSr = nullptr;     // barrier while locked, optional
    bool m_isHit = false;
    float m_longTime = 0;
    bool isEnable = false;
    // Diagnostics: refusals while locked, and whether this entrance started its stage.
    int missCount = 0;
    bool started = false;

protected:
    // The unlock rule, decided once for the life of the hub.
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace Quillbrook::Mirelight
