/*
 * Registers the hero's bundle of references as the shared instance on waking.
 */
#include "board/player_manager.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PlayerManager> PlayerManager::instance;

void PlayerManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
