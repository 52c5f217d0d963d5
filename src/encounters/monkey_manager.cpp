/*
 * Registers the monkey's manager and its power number as shared instances on waking; each class
 * keeps its own first claimant.
 */
#include "encounters/monkey_manager.h"

#include "encounters/monkey_properties.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<MonkeyManager> MonkeyManager::instance;
platform::Ref<MonkeyProperties> MonkeyProperties::instance;

void MonkeyManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void MonkeyProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
