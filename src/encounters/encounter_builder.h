#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class MapControl;

/// Builds the board's enemy registry and everything that stands on its nodes, each by its
/// kind's builder, under `root`.
void BuildEncounters(const BoardData& board, const MapControl& map, platform::Transform& root);

}  // namespace Zenthar
