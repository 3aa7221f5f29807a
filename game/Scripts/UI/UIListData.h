#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

class ButtonEx;

// Names a list of game buttons and its orientation. Nothing builds or reads
// it yet; its frame step does nothing.
class UIListData : public engine::Behaviour {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };
    Type type = Type::Vertical;
    std::vector<ButtonEx*> buttons;

    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;
    void update() override;
};
