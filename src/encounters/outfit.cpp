/*
 * Gives enemies and disciples opposite skins by the saved level: at 6 the enemy wears red, at 7
 * yellow.
 */
#include "encounters/outfit.h"

#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

bool RedLevel() {
    return CustomPlayerPrefs::GetInt("currentLevel") % 3 == 0;
}

}  // namespace

std::string EnemyOutfit() {
    return RedLevel() ? "skin_ao_do" : "skin_ao_vang";
}

std::string DiscipleOutfit() {
    return RedLevel() ? "skin_ao_vang" : "skin_ao_do";
}

}  // namespace Zenthar
