#pragma once
#include "menus/panel_mission.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Zenthar {

/// The play scene's control canvas: replay, home, hint and skip, and the end of a level.
class ControlCanvas : public platform::Component {
public:
    static platform::Ref<ControlCanvas> instance;

    /// The warning banner over the board and its text.
    platform::Ref<platform::Image> imgNoMoveLeft;
    platform::Ref<platform::Text> txtWaring;
    /// The full-screen backdrop behind the end screens.
    platform::Ref<platform::Image> imgCanvas;
    /// The mission banner the level loader fills.
    platform::Ref<PanelMission> panelMission;

    void Awake() override;

    /// The hero has no way on: the dead-end banner, then the level is lost 3 s later.
    void ShowImgNoMoveLeft();
    /// A refused tap: the can't-move banner for 1.5 s.
    void CanNotMoveToLocate();
    /// Hides the banner and empties its text.
    void DisEnablee();
    /// A mission fulfilled: the win screen opens 1.5 s later.
    void ShowPanelWin();
    /// The win: behind the backdrop, the win screen. Without a backdrop, nothing happens.
    void _ShowPanelWin();
    /// The loss: behind the backdrop, the lose screen. Without a backdrop, nothing happens.
    void ShowPanelLose();

    /// The replay button: the exit click, then the active scene again; nothing stored changes.
    void OnClick_Reset();
    /// The home button: back to "HomeUI_Scene"; no level number changes.
    void OnClick_HomeUI();
};

}  // namespace Zenthar
