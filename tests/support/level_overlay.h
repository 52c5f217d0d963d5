#pragma once
#include <string>

#include "support/temp_dir.h"

namespace testing_support {

/// Writes into `overlay` a catalogue of `count` KillAllEnemy levels and for each of them the
/// small board with an enemy of power 1 on its top node, so a test can play with more (or
/// fewer) levels than the game ships.
void WriteLevels(const TempDir& overlay, int count);

/// A small valid board: three nodes in a line, the hero on the bottom one.
std::string SmallBoard();

/// One fight next to the start, against an enemy of power 5: won with a hero of power 10, lost
/// with power 3.
std::string OneFight(int heroPower);

}  // namespace testing_support
