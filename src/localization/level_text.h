#pragma once
#include <string>

namespace Zenthar {

/// "Level 5" in the current language, for the level being played (the stored "currentLevel"),
/// the word as the table writes it: the one form the end screens and the mission banner show.
std::string LevelText();

}  // namespace Zenthar
