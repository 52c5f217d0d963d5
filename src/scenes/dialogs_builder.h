#pragma once

namespace Zenthar {

class ControlCanvas;

/// Builds the play canvas's small dialogs, hidden, over everything else on it, and hands them to
/// the canvas: the rating dialog (five stars `PanelRate.CheckAmountStarRate#1` … `#5`, its close
/// button `PanelRate.OnClick_Exit`, the thank-you popup with `PopupThankRate.On_Click_Exit`) and
/// the no-network notice, which a tap anywhere on it closes.
void BuildDialogs(ControlCanvas& canvas);

}  // namespace Zenthar
