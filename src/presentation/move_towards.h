#pragma once
#include "platform/base/vector.h"

namespace Zenthar {

/// `from` moved straight toward `to` by at most `maxStep`: exactly `to` once within reach.
inline platform::Vector3 MoveTowards(platform::Vector3 from, platform::Vector3 to, float maxStep) {
    const platform::Vector3 gap = to - from;
    const float distance = gap.magnitude();
    if (distance <= maxStep) return to;
    return from + gap * (maxStep / distance);
}

}  // namespace Zenthar
