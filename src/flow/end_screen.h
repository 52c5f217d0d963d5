#pragma once
#include <string>

#include "telemetry/telemetry_enums.h"

namespace platform {
class SkeletonGraphic;
}

namespace Zenthar {

/// What the win and lose screens share: the level's report and the hero shown on them.
namespace EndScreen {

/// The level played, as the screens report it: the stored "currentLevel".
int CurrentLevel();

/// Reports the level's end (its difficulty, the seconds played) and removes the level board.
void ReportAndClearBoard(VeloNetWork::PassLevelStatus status);

/// Plays `entrance` once on the screen's title and then `loop` for as long as it shows.
void PlayTitle(platform::SkeletonGraphic* title, const std::string& entrance,
               const std::string& loop);

/// Puts the weapon in use into the hand of the hero shown on the screen.
void ArmHero(platform::SkeletonGraphic* hero, const std::string& slotHand_L);

/// The first completion of the current level, won or skipped: its "Played<N>" key is set and
/// "CountToGet" grows by one. Returns the new count, or 0 when the level was completed before
/// (and nothing changes).
int CountFirstCompletion();

}  // namespace EndScreen
}  // namespace Zenthar
