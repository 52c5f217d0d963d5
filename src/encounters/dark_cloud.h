#pragma once
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Zenthar {

/// Slides the dark cloud to the left, 0.5 units every 0.01 s, while it is still right of
/// `figure`, so that it comes to hang over the figure. The figure is the routine owner's own
/// transform; a cloud gone meanwhile ends the routine.
platform::Coroutine SlideCloudIn(platform::Ref<platform::GameObject> cloud,
                                 const platform::Transform* figure);

/// Slides the dark cloud on to the left the same way, until it has reached x −8, off the board.
platform::Coroutine SlideCloudOut(platform::Ref<platform::GameObject> cloud);

/// Slides the dark cloud out as SlideCloudOut does, then hides it. A cloud sent out from a whole
/// number of steps right of −8 stops at −8 itself, so it is hidden there rather than only once
/// below it, which it would never be.
platform::Coroutine SlideCloudAway(platform::Ref<platform::GameObject> cloud);

}  // namespace Zenthar
