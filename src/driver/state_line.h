#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zenthar {

/// Class names of the panels shown, in draw order.
std::vector<std::string> ShownPanels();

/// The state line a script's `dump` prints: the scene, the clock, the stored numbers, the
/// mission, the hero and his board, the panels shown, and the stored values of `keys` when asked
/// for.
nlohmann::ordered_json StateLine(const std::vector<std::string>* keys);

}  // namespace Zenthar
