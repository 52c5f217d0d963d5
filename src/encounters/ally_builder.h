#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// The caged monkey standing on `node`: its figure, trigger and contact.
void BuildMonkey(const EncounterData& encounter, const Locate& node, platform::Transform& root);

/// The stone statue standing on `node`: its figure, trigger and contact.
void BuildStatue(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
