#pragma once
#include "menus/panel_mission.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace Zenthar {

/// The play scene's control canvas: replay, home, hint and skip, and the end of a level.
class ControlCanvas : public platform::Component {
public:
    static platform::Ref<ControlCanvas> instance;

    /// The mission banner the level loader fills.
    platform::Ref<PanelMission> panelMission;

    /// The replay button: the exit click, then the active scene again; nothing stored changes.
    void OnClick_Reset();
    /// The home button: back to "HomeUI_Scene"; no level number changes.
    void OnClick_HomeUI();
};

}  // namespace Zenthar
