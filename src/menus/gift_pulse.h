#pragma once
#include "platform/core/coroutine.h"

namespace platform {
class Component;
class Transform;
}  // namespace platform

namespace Zenthar {

/// The breathing of a gift that can be claimed now and of the claim button: a swing between
/// 0.9 and 1.1 of the full size, 0.7 s each way, shrinking first. The two flags are the owner's
/// fields: `pulsing` while the pulse runs, `growing` the direction of the last swing.
namespace GiftPulse {

/// Seconds each swing lasts.
inline constexpr float kSwingSeconds = 0.7f;

/// Starts the pulse of `target` as a routine of `owner`, unless `routine` is running already.
void Start(platform::Component& owner, platform::Transform& target, bool& pulsing, bool& growing,
           platform::RoutineHandle& routine);
/// Stops the pulse and puts `target` back at its full size.
void Stop(platform::Component& owner, platform::Transform& target, bool& pulsing,
          platform::RoutineHandle& routine);

}  // namespace GiftPulse
}  // namespace Zenthar
