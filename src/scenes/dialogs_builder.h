#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class ControlCanvas;
class PanelNoNetWork;

/// Builds the play canvas's small dialogs, hidden, over everything else on it, and hands them to
/// the canvas: the rating dialog (five stars `PanelRate.CheckAmountStarRate#1` … `#5`, its close
/// button `PanelRate.OnClick_Exit`, the thank-you popup with `PopupThankRate.On_Click_Exit`) and
/// the no-network notice, which a tap anywhere on it closes; and the save-recovery notice.
void BuildDialogs(ControlCanvas& canvas);

/// Builds the no-internet notice over everything else on `canvas`, hidden; a tap anywhere on it
/// closes it.
PanelNoNetWork* BuildNoNetWork(platform::Transform& canvas);

/// Builds the notice that the saved progress was found damaged (`PanelSaveRecovery`) over
/// everything else on `canvas`, and shows it when the store reports a recovery not yet told;
/// a tap anywhere on it closes it. The home and play scenes carry one, so whichever the player
/// reaches first tells them.
void BuildSaveRecovery(platform::Transform& canvas);

}  // namespace Zenthar
