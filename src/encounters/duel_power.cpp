/*
 * Keeps an enemy's power and its label in step.
 */
#include "encounters/duel_power.h"

#include "board/power_label.h"

namespace Zenthar {

void DuelPower::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) ShowPower(*txtamount, value);
}

}  // namespace Zenthar
