#pragma once

namespace Zenthar {

class PlayerManager;

/// The steps every mission's last encounter ends a level with: the level is marked won, the
/// win sound plays, the hero cheers and the win screen is on its way.
void DeclareLevelWon();

/// The end of a lost fight: the hero's object goes and the lose screen opens.
void RemoveHeroAndLose(PlayerManager* hero);

/// Whether the level's mission still has a target standing: taps and hints wait for nothing
/// once it has none. Without an enemy registry, or for another mission, it is open.
bool MissionOpen();

/// Whether the level being played has mission `KillAllEnemy` with no common enemy left.
bool AllEnemiesDefeated();

}  // namespace Zenthar
