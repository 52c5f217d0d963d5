#include "encounters/buyon_properties.h"

#include "board/power_label.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<BuyonProperties> BuyonProperties::instance;

void BuyonProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) ShowPower(*txtamount, value);
}

void BuyonProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
