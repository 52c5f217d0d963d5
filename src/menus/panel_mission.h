#pragma once
#include "flow/panel_base.h"

namespace Zenthar {

/// The mission banner of the play scene, filled when a level is built.
class PanelMission : public PanelBase {
public:
    /// Fills the banner with the mission of the level being played.
    void LoadPanelMissionGame();
};

}  // namespace Zenthar
