#pragma once
#include <cstdint>

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

namespace Zenthar::Script::Core {
class EffectPower;
}

namespace Zenthar {

/// A power number standing close above a figure on the board, `height` world units over its
/// feet, on a plate that reads on every scenery.
platform::TextMesh* AddPowerLabel(platform::GameObject& figure, float height);

/// Writes `power` into the label; the plate tells the sign at a glance, as the tutorial cards
/// do: yellow for a power the hero can take, pink for one that takes power away.
void ShowPower(platform::TextMesh& label, int32_t power);

/// Moves the label beside its figure's head, toward `side` (−1 left, +1 right), so that it
/// does not cover the number of a figure standing on the same spot.
void StandAside(platform::TextMesh& label, float side);

/// Puts the label back over its figure's head.
void StandOver(platform::TextMesh& label);

/// The pop-up that floats a change of power up over `figure`, starting `height` world units over
/// its feet.
Script::Core::EffectPower* AddPowerPopUp(platform::GameObject& figure, float height);

}  // namespace Zenthar
