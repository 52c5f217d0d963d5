/*
 * Stores a power and, when a label exists, redraws it to match.
 */
#include "encounters/power_properties.h"

#include "board/power_label.h"

namespace Zenthar {

void PowerProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (platform::TextMesh* label = Label()) ShowPower(*label, value);
}

}  // namespace Zenthar
