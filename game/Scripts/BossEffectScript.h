#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The boss introduction cut-in; until it is built a stage has none to show.
class BossEffectScript : public engine::Behaviour {
public:
    bool m_isEnd = true;
    virtual void Begin() { m_isEnd = true; }
};

}  // namespace Quillbrook::Mirelight
