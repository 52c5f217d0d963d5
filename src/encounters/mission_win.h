#pragma once

namespace Zenthar {

class EnemyManager;
class PlayerManager;

/// The steps every mission's last encounter ends a level with: the level is marked won, the
/// win sound plays, `hero` cheers and the win screen is on its way.
void DeclareLevelWon(PlayerManager* hero);

/// The end of a lost fight: the hero's object goes and the lose screen opens.
void RemoveHeroAndLose(PlayerManager* hero);

/// Whether the level's mission still has a target standing among `enemies`, the board's enemy
/// registry: taps and hints wait for nothing once it has none. Without a registry, or for
/// another mission, it is open.
bool MissionOpen(const EnemyManager* enemies);

/// Whether the level being played has mission `KillAllEnemy` with no common enemy left among
/// `enemies`.
bool AllEnemiesDefeated(const EnemyManager* enemies);

}  // namespace Zenthar
