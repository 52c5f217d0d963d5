/*
 * Compares two days of the year: with 100 stored, day 99 is refused, while 98 and 100 pass.
 */
#include "menus/daily_gift_day.h"

#include "platform/os/device.h"
#include "progress/variable_system.h"

namespace Zenthar {

bool GiftDayReached(int32_t today, int32_t stored) {
    return today >= stored || stored > today + 1;
}

bool DailyGiftDue() {
    return GiftDayReached(platform::Device::DayOfYear(), VariableSystem::DateGift());
}

}  // namespace Zenthar
