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
    EnemyManager* enemies = EnemyManager::instance.get();
    if (!enemies) return;
    auto& list = enemies->listEnemy;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

}  // namespace Zenthar
