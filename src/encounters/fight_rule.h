#pragma once
#include <cstdint>

namespace Zenthar {

/// How a fight between the hero's power and an encounter's power is decided. The kinds differ
/// in three ways only, so a rule is those three choices.
struct FightRule {
    /// What the hero's power is measured against: the encounter's power as it stands, or its
    /// size, so that a negative power is as hard to beat as a positive one.
    enum class Measure { Signed, Absolute };
    /// Who wins when the two are equal.
    enum class Tie { HeroLoses, HeroWins };
    /// What a winning hero's power becomes: he takes the encounter's power (adds it, with its
    /// sign) or pays for the win with it (subtracts it).
    enum class Reward { Takes, Pays };

    Measure measure;
    Tie tie;
    Reward reward;
};

/// What a fight came to.
struct FightOutcome {
    bool heroWins;
    /// The hero's power after the fight: the reward when he wins, unchanged when he loses.
    int32_t heroPower;
};

/// Decides a fight by `rule`. A reward beyond the range of a power is held at its limit.
FightOutcome DecideFight(FightRule rule, int32_t hero, int32_t encounter);

/// `a` plus `b`, held at the limits of a power: a hero who takes an encounter's power, in a fight
/// or sweeping it away, never wraps round to its other end.
int32_t PowerSum(int32_t a, int32_t b);

/// Half of `power`, as the thunder hammer leaves a boss or a Buyon; an odd power is rounded
/// toward zero.
int32_t HalvedPower(int32_t power);

/// The common enemies (Abo, Obake), the fire and the thorns: the hero must be stronger than the
/// encounter's power by size, and adds that power to his own.
inline constexpr FightRule kCommonEnemyRule{FightRule::Measure::Absolute,
                                            FightRule::Tie::HeroLoses, FightRule::Reward::Takes};
/// The poison: as the common enemies, but equal powers let the hero through.
inline constexpr FightRule kPoisonRule{FightRule::Measure::Absolute, FightRule::Tie::HeroWins,
                                       FightRule::Reward::Takes};
/// The boss and the Buyon: the hero must be stronger and pays the win with his own power.
inline constexpr FightRule kBossRule{FightRule::Measure::Signed, FightRule::Tie::HeroLoses,
                                     FightRule::Reward::Pays};
/// The brawler: as the boss, but equal powers are a win.
inline constexpr FightRule kBrawlerRule{FightRule::Measure::Signed, FightRule::Tie::HeroWins,
                                        FightRule::Reward::Pays};
/// Every fighting occupant of a tower: the hero must be stronger and takes its power.
inline constexpr FightRule kTowerOccupantRule{FightRule::Measure::Signed,
                                              FightRule::Tie::HeroLoses, FightRule::Reward::Takes};

}  // namespace Zenthar
