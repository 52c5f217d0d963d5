#pragma once
#include <cstdint>

namespace Zenthar {

/// Whether the next daily gift may be claimed on day `today` of the year when the stored gift
/// day ("DateGift", the day a claim made the gift due again) is `stored`. A claim stores the next
/// day, so a stored day more than one day ahead of today was stored last year (a claim on 31
/// December stores day 366 or 367): the gift is due, rather than blocked for most of a year.
bool GiftDayReached(int32_t today, int32_t stored);
/// The same for today and the stored "DateGift".
bool DailyGiftDue();

}  // namespace Zenthar
