/*
 * Makes a ghost's manager the shared instance when it wakes, if no other holds that place yet.
 */
#include "encounters/obake_manager.h"

#include "encounters/obake_action_normal_mode.h"
#include "encounters/obake_animation.h"
#include "encounters/obake_properties.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<ObakeManager> ObakeManager::instance;

void ObakeManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
