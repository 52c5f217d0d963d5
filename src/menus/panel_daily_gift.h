#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class PanelHomeUI;
class PopupDailyGift;
class SaveCoin;

/// The daily-gift screen the home screen opens: the gift popup over a shade, and the coins.
class PanelDailyGift : public PanelBase {
public:
    platform::Ref<PanelHomeUI> panelHomeUI;
    platform::Ref<PopupDailyGift> popupDailygift;
    platform::Ref<SaveCoin> Coin;

    /// Shows the screen with the gift popup sliding in, and the coin balance.
    void Show() override;
    /// Back to the home screen: the popup slides out, and the screen hides once it has.
    void OnClick_BackHomeUI();
};

}  // namespace Zenthar
