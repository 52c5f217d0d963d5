#pragma once

namespace platform {
class Image;
}

namespace Zenthar {

/// The two turning rays behind a reward: the first turns one way, the second the other.
namespace LightRays {

/// Degrees per second each ray turns about the view axis.
inline constexpr float kDegreesPerSecond = 99;

/// Turns the rays on by this frame's share of their turn; an absent ray is skipped.
void Turn(platform::Image* light1, platform::Image* light2);

}  // namespace LightRays
}  // namespace Zenthar
