#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelHomeUI;

/// Builds the home screen's three game-mode buttons (the map, the towers, the ropes) in a column
/// on the right, under the side buttons and clear of the play button, and hands them to `home`.
void BuildModeButtons(platform::Transform& panel, PanelHomeUI& home);

}  // namespace Zenthar
