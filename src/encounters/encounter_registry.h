#pragma once
#include <span>

#include "board/encounter_kinds.h"

namespace Zenthar {

/// Every encounter kind the game builds, one row each, in the order error messages list them.
std::span<const EncounterKind> EncounterRegistry();

}  // namespace Zenthar
