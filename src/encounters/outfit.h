#pragma once
#include <string>

namespace Zenthar {

/// The skins of the common enemies and their disciples: every third level the enemy wears red
/// and its disciples yellow, on the other levels the other way round.
std::string EnemyOutfit();
std::string DiscipleOutfit();

}  // namespace Zenthar
