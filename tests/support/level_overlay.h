#pragma once
#include <string>

#include "support/temp_dir.h"

namespace testing_support {

/// Writes into `overlay` a catalogue of `count` levels and a small board for each of them, so
/// a test can play with more (or fewer) levels than the game ships.
void WriteLevels(const TempDir& overlay, int count);

/// A small valid board: three nodes in a line, the hero on the bottom one.
std::string SmallBoard();

}  // namespace testing_support
