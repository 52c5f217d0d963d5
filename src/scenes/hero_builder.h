#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class EnemyManager;
class Locate;
class MapControl;
class PlayerProperties;

/// The board's pieces the hero reaches while he plays.
struct HeroPeers {
    MapControl& map;
    EnemyManager& enemies;
};

/// Builds the hero of a normal board under `root`, standing on `start`: his figure with
/// `PlayerAnimation` (every animation name of the hero figure in its role), his power above
/// his head, his walk (`PlayerMove`) with a body that touches what stands on the nodes, the
/// `PlayerManager` bundle, and the companions that follow him (`SwanDisciples`).
PlayerProperties* BuildHero(const BoardData& board, HeroPeers peers, Locate* start,
                            platform::Transform& root);

}  // namespace Zenthar
