#pragma once
#include <vector>

#include "platform/base/vector.h"

namespace Zenthar {

/// A rectangle on the board, in world units around a node's centre.
struct TapRect {
    platform::Vector2 min;
    platform::Vector2 max;
};

/// Where a press reaches each node of a board whose nodes stand at `nodes`: the node's platform
/// and the column over it, where the figure standing there and its power number are. Where the
/// areas of two nodes would meet, the overlap is split between them along its shorter side, so
/// that no press can reach two nodes. Entry i holds node i's rectangles around its centre.
std::vector<std::vector<TapRect>> TapAreas(const std::vector<platform::Vector2>& nodes);

}  // namespace Zenthar
