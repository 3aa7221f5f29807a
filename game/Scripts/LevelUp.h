#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The level-up choice window. Select takes an item as if it were chosen.
class LevelUp : public engine::Behaviour {
public:
    virtual void Select(int index);
    virtual void Show() {}
};

}  // namespace Quillbrook::Mirelight
