#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// The boss standing on `node`: its figure, power label, trigger, duel and registry entry.
void BuildBoss(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
