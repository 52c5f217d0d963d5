#pragma once

namespace Zenthar {

/// The steps every mission's last encounter ends a level with: the level is marked won, the
/// win sound plays, the hero cheers and the win screen is on its way.
void DeclareLevelWon();

/// Whether the level being played has mission `KillAllEnemy` with no common enemy left.
bool AllEnemiesDefeated();

}  // namespace Zenthar
