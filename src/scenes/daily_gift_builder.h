#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelDailyGift;
class PanelHomeUI;

/// Builds the daily-gift screen on the home canvas, hidden, and returns it for the home screen's
/// gift button: the seven gifts of the row, the claim button `PopupDailyGift.OnClick_Claim`, the
/// back button `PanelDailyGift.OnClick_BackHomeUI` and the coin counter, with the notice
/// `MessageGift` (back button `MessageGift.OnClick_BackDailyGift`) over it. Builds beside it the
/// lucky-spin wheel (`LuckySpin`, back button `LuckySpin.OnClick_BackHomeUI`), hidden; no button
/// opens the wheel.
PanelDailyGift* BuildDailyGift(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
