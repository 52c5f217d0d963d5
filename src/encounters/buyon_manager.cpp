/*
 * Keeps a giant listed in its board's registry from Start until it is defeated, which the level's
 * win depends on.
 */
#include "encounters/buyon_manager.h"

#include <algorithm>

#include "encounters/enemy_manager.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BuyonManager> BuyonManager::instance;

void BuyonManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void BuyonManager::Start() {
    if (!enemyManager) return;
    auto& list = enemyManager->listBuyon;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void BuyonManager::LeaveBuyonList() {
    // Erasing an entry already gone changes nothing, so leaving twice does no harm.
    if (enemyManager) std::erase(enemyManager->listBuyon, this);
}

}  // namespace Zenthar
