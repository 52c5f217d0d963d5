#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class MapControl;

/// Builds everything that stands on the board's nodes, each by its kind's builder, under
/// `root`, which already carries the board's enemy registry (`EnemyManager`).
void BuildEncounters(const BoardData& board, const MapControl& map, platform::Transform& root);

}  // namespace Zenthar
