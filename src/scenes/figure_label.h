#pragma once

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

namespace Zenthar {

/// A power number standing above a figure on the board.
platform::TextMesh* AddPowerLabel(platform::GameObject& figure);

}  // namespace Zenthar
