/*
 * Lets the first enemy registry to wake claim the shared `instance`.
 */
#include "encounters/enemy_manager.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<EnemyManager> EnemyManager::instance;

void EnemyManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
