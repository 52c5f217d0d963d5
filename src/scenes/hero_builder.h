#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;
class MapControl;
class PlayerProperties;

/// Builds the hero of a normal board under `root`, standing on `start`: his figure with
/// `PlayerAnimation` (every animation name of the hero figure in its role), his power above
/// his head, his walk (`PlayerMove`) with a body that touches what stands on the nodes, the
/// `PlayerManager` bundle, and the companions that follow him (`SwanDisciples`).
PlayerProperties* BuildHero(const BoardData& board, MapControl& map, Locate* start,
                            platform::Transform& root);

}  // namespace Zenthar
