#include "encounters/boss_properties.h"

#include "board/power_label.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BossProperties> BossProperties::instance;

void BossProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) ShowPower(*txtamount, value);
}

void BossProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
