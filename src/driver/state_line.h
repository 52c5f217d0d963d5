#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zenthar {

/// The state line a script's `dump` prints: the scene, the clock, the stored numbers, the
/// mission and the panels shown, and the stored values of `keys` when asked for.
nlohmann::ordered_json StateLine(const std::vector<std::string>* keys);

}  // namespace Zenthar
