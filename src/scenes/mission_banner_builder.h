#pragma once

namespace Zenthar {

class ControlCanvas;

/// The mission banner at the top of the play screen, between the replay and home buttons and
/// under the canvas's end screens; `control` takes it as its `panelMission`.
void BuildMissionBanner(ControlCanvas& control);

}  // namespace Zenthar
