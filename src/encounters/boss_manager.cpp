/*
 * Enters a boss in its board's `listBoss` at Start and takes it out once it is beaten;
 * CheckMission reads that list to decide the win.
 */
#include "encounters/boss_manager.h"

#include <algorithm>

#include "encounters/enemy_manager.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BossManager> BossManager::instance;

void BossManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void BossManager::Start() {
    if (!enemyManager) return;
    auto& list = enemyManager->listBoss;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void BossManager::LeaveBossList() {
    if (enemyManager) std::erase(enemyManager->listBoss, this);
}

}  // namespace Zenthar
