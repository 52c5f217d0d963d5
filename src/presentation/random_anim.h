#pragma once
#include <vector>

#include "platform/base/vector.h"

namespace Zenthar {

/// Random picks for animations and effects, all drawn from platform::Random so a seeded run
/// repeats them.
class RandomAnim {
public:
    /// A uniformly chosen element; throws std::out_of_range when the array is empty.
    template <class T>
    static T randomAnim(const std::vector<T>& arrayAnimRefenAsset) {
        return arrayAnimRefenAsset.at(randomIndex(static_cast<int>(arrayAnimRefenAsset.size())));
    }

    /// A uniform whole number from 0 to count − 1 (0 when count is at most 1).
    static int randomIndex(int count);

    /// A point a little below and to the left of `_postion`: (x − r1, y − r2, 0) with r1 and r2
    /// drawn independently from 0.05 to `_Deviation`. The input's depth is dropped.
    static platform::Vector3 RandomPositon(platform::Vector3 _postion, float _Deviation);
};

}  // namespace Zenthar
