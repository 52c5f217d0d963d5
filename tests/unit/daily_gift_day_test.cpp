// The day the next daily gift comes due: one claim a day, and a claim on the last day of a year
// does not block the gift for most of the next.

#include <gtest/gtest.h>

#include "menus/daily_gift_day.h"

namespace {

TEST(GiftDay, IsReachedOnTheStoredDayOrAfterItOrWhenTheStoredDayIsLastYears) {
    const struct {
        const char* what;
        int today;
        int stored;
        bool reached;
    } cases[] = {
        {"a fresh install", 100, 0, true},
        {"the day of a claim", 100, 101, false},
        {"the next day", 101, 101, true},
        {"a missed day", 103, 101, true},
        {"claimed on 31 December, the same day", 365, 366, false},
        {"claimed on 31 December, 1 January", 1, 366, true},
        {"claimed on 31 December of a leap year, 1 January", 1, 367, true},
        {"claimed in summer, back next spring", 150, 201, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zenthar::GiftDayReached(c.today, c.stored), c.reached) << c.what;
}

}  // namespace
