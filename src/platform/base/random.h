#pragma once
#include <cstdint>

namespace platform::Random {

/// Fixes every later draw (--seed); unseeded runs start from the system's entropy.
void Seed(uint64_t seed);

/// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
/// A number in [min, max].
float Range(float min, float max);
/// A number in [0, 1].
float value();

}  // namespace platform::Random
