#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class MapControl;

/// Builds the board's graph under `root`: a `Locate` per node (its platform, visited marker and
/// hint badge, tappable), a road piece per lane, and the `MapControl` holding the lanes, the
/// nodes, the hint path and the arrow it copies.
MapControl* BuildMapGraph(const BoardData& board, platform::Transform& root);

}  // namespace Zenthar
