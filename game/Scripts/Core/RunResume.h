#pragma once
#include <memory>

#include <nlohmann/json.hpp>

namespace Quillbrook::Mirelight {

class GameManager;

// "Continue the run": the run the save offers (RunRecord) plays on from its
// safe point. The title and the camp call Continue; the stage scene it loads
// puts the safe point back in its first frame (Apply, from the run manager).
class RunResume {
public:
    static void Continue();
    static bool Pending() { return s_pending != nullptr; }
    // The run of the freshly built stage as the safe point left it, then
    // going. A safe point that will not go back (it passed the start's check,
    // so only a damaged table could do that) starts the run afresh instead.
    static void Apply(GameManager& gm);
    static void Reset() { s_pending.reset(); }

private:
    static inline std::shared_ptr<const nlohmann::json> s_pending;
};

}  // namespace Quillbrook::Mirelight
