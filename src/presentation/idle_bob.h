#pragma once
#include "platform/base/vector.h"

namespace platform {
class Transform;
}  // namespace platform

namespace Zenthar {

/// One frame of the idle bob shared by world items and interface pictures: the transform's local
/// position moves at `speed` units per second down to `origin` − (0, `deviation`) while `isMove`
/// is false, then up to `origin` + (0, `deviation`) while it is true; `isMove` flips at each end.
void IdleBob(platform::Transform& transform, platform::Vector3 origin, float deviation, float speed,
             bool& isMove);

}  // namespace Zenthar
