/*
 * Registers a boss's power component as `instance` when none is held yet.
 */
#include "encounters/boss_properties.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BossProperties> BossProperties::instance;

void BossProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
