#pragma once
#include <nlohmann/json.hpp>

namespace Quillbrook::Mirelight {

class GameManager;

// The run report's "run" section: the run's clock, level, experience,
// health, status record, kills, coins, flags and where the player stands.
nlohmann::json RunReport(const GameManager& gm);

}  // namespace Quillbrook::Mirelight
