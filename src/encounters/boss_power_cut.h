#pragma once
#include <cstdint>

namespace Zenthar {

class EnemyManager;

/// What an ally does to the boss of its board: the first boss of the registry loses `amount`.
/// On a board with no boss nothing happens.
void CutBossPower(const EnemyManager* enemies, int32_t amount);

/// The red pop-up of an ally's cut ("-150") over the first boss of the registry, when there is
/// one.
void ShowBossCut(const EnemyManager* enemies, int32_t amount);

}  // namespace Zenthar
