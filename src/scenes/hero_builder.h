#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class PlayerProperties;

/// Builds the hero of a normal board under `root`: his figure with `PlayerAnimation` (every
/// animation name of the hero figure in its role), his power above his head, and the
/// `PlayerManager` bundle.
PlayerProperties* BuildHero(const BoardData& board, platform::Transform& root);

}  // namespace Zenthar
