/*
 * Advances a vertical bob by one frame. Nothing is stored between frames except the position in
 * the transform and the direction in the caller's flag.
 */
#include "presentation/idle_bob.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "presentation/move_towards.h"

namespace Zenthar {

void IdleBob(platform::Transform& transform, platform::Vector3 origin, float deviation, float speed,
             bool& isMove) {
    const platform::Vector3 bottom = origin - platform::Vector3{0, deviation, 0};
    const platform::Vector3 top = origin + platform::Vector3{0, deviation, 0};
    const float step = speed * platform::Time::deltaTime();
    platform::Vector3 at = transform.localPosition();
    if (!isMove) {
        at = MoveTowards(at, bottom, step);
        // Exact comparison is sound because MoveTowards returns the target itself once it is
        // within one step.
        isMove = at == bottom;
    }
    // Not an else: the frame that reaches the bottom already starts the climb.
    if (isMove) {
        at = MoveTowards(at, top, step);
        isMove = at != top;
    }
    transform.SetLocalPosition(at);
}

}  // namespace Zenthar
