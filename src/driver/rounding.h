#pragma once
#include <cmath>

namespace Zenthar {

/// A value rounded to a millionth, so that the state line does not print float noise.
inline double RoundMillionths(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace Zenthar
