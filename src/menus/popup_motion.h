#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

/// How the small dialogs' popups come and go: a slide up into place or down out of sight, and
/// an elastic pop in or shrink away. A new motion replaces the one still running.
namespace PopupMotion {

/// Seconds a slide lasts, and a pop or a shrink.
inline constexpr float kSlideSeconds = 0.25f;
inline constexpr float kScaleSeconds = 0.5f;
/// Where a slid-out popup waits, below its place (canvas units).
inline constexpr float kHiddenY = -1200;

/// Moves the popup to local position (0, y, 0).
void SlideTo(platform::Transform& popup, float y);
/// Scales the popup up to its full size.
void Pop(platform::Transform& popup);
/// Scales the popup down to nothing.
void Shrink(platform::Transform& popup);

}  // namespace PopupMotion
}  // namespace Zenthar
