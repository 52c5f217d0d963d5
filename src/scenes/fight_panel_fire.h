#pragma once

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace Zenthar {

/// The fire of the fan scene under `parent`, `x` canvas units to its right on the ground, with
/// its animator: "Burning" (a tall flame over its logs, embers rising) until the flag
/// PanelFight::kFireGoesOut is set, then "GoingOut" (the flame sinks and fades into smoke);
/// clearing the flag lights it again for the next scene. `parentScale` is the parent's scale,
/// which the fire undoes so that it keeps its own size.
platform::Animator* CreateFanFire(platform::Transform& parent, float parentScale, float x);

}  // namespace Zenthar
