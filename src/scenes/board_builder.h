#pragma once
#include "board/board_data.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Zenthar {

/// Builds the live objects of a normal level board under `parent`: the board root "Map<level>"
/// with its LevelInfor and MapControl, the graph's nodes and roads, the hero with his starting
/// power, and the hero's start marker. Call it inside Engine::Construct so every Awake runs once it
/// all stands.
platform::GameObject* BuildBoard(const BoardData& board, int level, platform::Transform& parent);

}  // namespace Zenthar
