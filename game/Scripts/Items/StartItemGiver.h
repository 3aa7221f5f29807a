#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Hands out items once the run has started. The run manager gives the
// character's starting weapon through the level-up window; a stage without
// that window gets it from here instead, through the same item pick. Also
// takes the items of the developer flag --give, in the order given.
class StartItemGiver : public engine::Behaviour {
public:
    // Item numbers of --give (repeats level an item up).
    static std::vector<int> s_giveItems;
    // False with the reason when --give names an item the catalogue of
    // itemCount items lacks: checked at start-up, so the run never starts
    // without what was asked for.
    static bool CheckGiveItems(int itemCount, std::string* error);

    // The first frame the run is live: gives, then switches itself off.
    void update() override;
};

}  // namespace Quillbrook::Mirelight
