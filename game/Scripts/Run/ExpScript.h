#pragma once
#include "engine/core/Math.h"

namespace Quillbrook::Mirelight {

// One experience gem: a plain record in the pool's free or active list,
// never a scene object.
class ExpNode {
public:
    ExpNode* Next = nullptr;
    engine::Vec3 p{};
    bool m_isFolloing = false;
    float m_followElapsedTime = 0;
    int exp = 1;
    engine::Vec3 boundPos{};

    void Init(const engine::Vec3& playerPos);
    void AddExp(int value) { exp += value; }
    // One frame; true when the gem leaves the field (collected or vanished).
    bool Update(const engine::Vec3& playerPos);
    void End() {}
};

}  // namespace Quillbrook::Mirelight
