// The fight rules decide from the two powers alone: who wins, and the hero's power after.

#include "encounters/fight_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace Zenthar;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(FightRule, EachRuleDecidesFromThePowersAlone) {
    const struct {
        const char* rule_name;
        FightRule rule;
        int32_t hero, encounter;
        FightOutcome outcome;
    } cases[] = {
        // The common enemy: stronger than its size, and its power added.
        {"common", kCommonEnemyRule, 30, 25, {true, 55}},
        {"common", kCommonEnemyRule, 40, -30, {true, 10}},
        {"common", kCommonEnemyRule, 10, 10, {false, 10}},
        {"common", kCommonEnemyRule, 30, -30, {false, 30}},
        {"common", kCommonEnemyRule, 15, -20, {false, 15}},
        {"common", kCommonEnemyRule, 0, 0, {false, 0}},
        // The poison lets equal powers through.
        {"poison", kPoisonRule, 20, -20, {true, 0}},
        {"poison", kPoisonRule, 19, -20, {false, 19}},
        // The boss is paid for, and equal powers lose.
        {"boss", kBossRule, 200, 80, {true, 120}},
        {"boss", kBossRule, 100, 100, {false, 100}},
        {"boss", kBossRule, 10, -5, {true, 15}},
        // The brawler is paid for, and equal powers win.
        {"brawler", kBrawlerRule, 12, 12, {true, 0}},
        {"brawler", kBrawlerRule, 20, 7, {true, 13}},
        {"brawler", kBrawlerRule, 6, 7, {false, 6}},
        // A tower occupant is compared as it stands and added.
        {"tower", kTowerOccupantRule, 100, 99, {true, 199}},
        {"tower", kTowerOccupantRule, 100, 100, {false, 100}},
        {"tower", kTowerOccupantRule, 5, -50, {true, -45}},
        // The lowest power has a size, and a reward stays within the range of a power.
        {"common", kCommonEnemyRule, kMax, kMin, {false, kMax}},
        {"common", kCommonEnemyRule, kMax, 1, {true, kMax}},
        {"brawler", kBrawlerRule, kMax, kMin, {true, kMax}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule_name) + ": hero " + std::to_string(c.hero) + " against " +
                     std::to_string(c.encounter));
        const FightOutcome outcome = DecideFight(c.rule, c.hero, c.encounter);
        EXPECT_EQ(outcome.heroWins, c.outcome.heroWins);
        EXPECT_EQ(outcome.heroPower, c.outcome.heroPower);
    }
    // A power taken outside a fight, as a sweep takes it, is held at the limits too.
    EXPECT_EQ(PowerSum(30, -5), 25);
    EXPECT_EQ(PowerSum(kMax, 1), kMax);
    EXPECT_EQ(PowerSum(kMin, -1), kMin);
    // The hammer's cut, an odd power rounded toward zero.
    EXPECT_EQ(HalvedPower(120), 60);
    EXPECT_EQ(HalvedPower(121), 60);
    EXPECT_EQ(HalvedPower(-121), -60);
}

}  // namespace
