#pragma once
#include "board/board_data.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class Locate;

/// The brawler standing on `node`: its figure, power label, trigger and fight.
void BuildBotamo(const EncounterData& encounter, const Locate& node, platform::Transform& root);

}  // namespace Zenthar
