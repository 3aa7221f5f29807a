#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

class BuyItemScript;

// A second way to fill shop rows: from the run item table, every item marked
// as a permanent upgrade whether enabled or not. Nothing in the game calls
// it; a scene control may.
class BuyItemWindowScript : public engine::Behaviour {
public:
    BuyItemScript* m_template = nullptr;

    void Show();
};

}  // namespace Quillbrook::Mirelight
