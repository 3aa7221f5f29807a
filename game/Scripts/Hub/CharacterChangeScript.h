#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

class CharaData;

// A character picker in the hub: the figure of a character walking in place.
// Standing on it shows the character panel; the enter pulse switches the
// walking character to this one. The picker of the current character hides
// itself (that character is the one walking).
class CharacterChangeScript : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_sr = nullptr;
    const CharaData* m_charaData = nullptr;
    bool m_isHit = false;
    std::vector<engine::Collider*> m_col;
    float m_elapsedTime = 0;
    int switchCount = 0;  // diagnostics: characters switched here

protected:
    // Collects the picker's colliders.
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace Quillbrook::Mirelight
