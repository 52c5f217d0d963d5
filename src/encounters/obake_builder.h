#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// A ghost standing on `node` with the ghosts of its group: its figure, power label and
/// trigger, its fight, and its entry in the enemy registry.
void BuildObake(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
