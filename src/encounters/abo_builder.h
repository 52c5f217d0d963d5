#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// A common enemy standing on `node`: its figure, power label and trigger, its fight, and its
/// disciples beside it.
void BuildAbo(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
