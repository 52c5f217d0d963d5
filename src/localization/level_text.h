#pragma once
#include <string>

namespace Zenthar {

/// "Level 5" in the current language, for the level being played (the stored "currentLevel"):
/// the word upper-cased when `upper`, as the end screens show it.
std::string LevelText(bool upper);

}  // namespace Zenthar
