#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// The giant standing on `node`: its figure with its acid, power label, trigger, duel and
/// registry entry.
void BuildBuyon(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
