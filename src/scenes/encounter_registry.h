#pragma once
#include <span>

#include "board/encounter_kinds.h"

namespace Zenthar {

/// Every encounter kind the game builds, one row each, in the order error messages list them.
std::span<const EncounterKind> EncounterRegistry();

/// Hands the registry to the board loader. Every program that reads boards calls it once at
/// start-up, before the first board loads.
void RegisterEncounterKinds();

}  // namespace Zenthar
