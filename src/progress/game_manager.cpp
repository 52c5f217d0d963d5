/*
 * Keeps the unlocked level in the preferences and, while the stored marker is 0, grants weapon 0
 * as owned, selected and held by name.
 */
#include "progress/game_manager.h"

#include "platform/core/instance.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"

namespace Zenthar {

platform::Ref<Game_Manager> Game_Manager::instance;

int32_t Game_Manager::GetLevel() {
    return CustomPlayerPrefs::GetInt(LEVEL, 1);
}

void Game_Manager::SetLevel(int32_t indexLevel) {
    CustomPlayerPrefs::SetInt(LEVEL, indexLevel);
}

void Game_Manager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
    // The stored marker gates the grant, not the registration above, so it holds across scenes and
    // restarts.
    if (CustomPlayerPrefs::GetInt("AwakeWeapon") != 0) return;
    CustomPlayerPrefs::SetInt("AwakeWeapon", 1);
    Weapons::SetIsBought(0, true);
    Weapons::SetIsUsing(0);
    VariableSystem::Set_Wepon(Weapons::GetNameWeapon(0));
}

}  // namespace Zenthar
