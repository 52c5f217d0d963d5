#pragma once
#include <nlohmann/json.hpp>

namespace Zenthar {

/// The state line's `hero`: null without a hero, else his power, state, node, walk, whether a
/// tap would be taken now, and where he stands on the screen.
nlohmann::ordered_json HeroState();

/// The state line's `board`: the normal board's nodes (world and screen positions, locks) and
/// hint path, or null without a board.
nlohmann::ordered_json BoardState();

/// Screen pixels (540×960, origin top-left, y down) of a world position, through the main camera.
nlohmann::ordered_json ScreenPoint(float x, float y);

}  // namespace Zenthar
