/*
 * Keeps a common enemy's entry in its board's `listEnemy`: Start adds it once, LeaveEnemyList
 * takes it out, and both do nothing without a registry.
 */
#include "encounters/abo_manager.h"

#include <algorithm>

#include "encounters/abo_action_normal_mode.h"
#include "encounters/abo_animation.h"
#include "encounters/abo_properties.h"
#include "encounters/enemy_manager.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<AboManager> AboManager::instance;

void AboManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void AboManager::Start() {
    // The builder has to set `enemyManager` before this runs, or the enemy is not listed.
    if (!enemyManager) return;
    auto& list = enemyManager->listEnemy;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void AboManager::LeaveEnemyList() {
    if (enemyManager) std::erase(enemyManager->listEnemy, this);
}

}  // namespace Zenthar
