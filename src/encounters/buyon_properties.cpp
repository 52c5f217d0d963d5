/*
 * Records the first giant's power to wake as the shared instance.
 */
#include "encounters/buyon_properties.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BuyonProperties> BuyonProperties::instance;

void BuyonProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
