#include "encounters/fight_rule.h"

#include <algorithm>
#include <limits>

namespace Zenthar {
namespace {

/// Powers are worked in 64 bits, so that neither the size of the lowest power nor a sum of two
/// powers overflows.
int32_t HeldInRange(int64_t power) {
    return static_cast<int32_t>(std::clamp<int64_t>(power, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool HeroWins(FightRule rule, int64_t hero, int64_t encounter) {
    const int64_t measured =
        rule.measure == FightRule::Measure::Absolute && encounter < 0 ? -encounter : encounter;
    return rule.tie == FightRule::Tie::HeroWins ? hero >= measured : hero > measured;
}

}  // namespace

FightOutcome DecideFight(FightRule rule, int32_t hero, int32_t encounter) {
    if (!HeroWins(rule, hero, encounter)) return {false, hero};
    if (rule.reward == FightRule::Reward::Takes) return {true, PowerSum(hero, encounter)};
    return {true, HeldInRange(int64_t{hero} - encounter)};
}

int32_t PowerSum(int32_t a, int32_t b) {
    return HeldInRange(int64_t{a} + b);
}

int32_t HalvedPower(int32_t power) {
    return power / 2;
}

}  // namespace Zenthar
