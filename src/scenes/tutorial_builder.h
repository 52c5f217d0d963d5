#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

/// The board's pointing hand, when the board has one, under `root`.
void BuildTutorialHand(const BoardData& board, platform::Transform& root);

}  // namespace Zenthar
