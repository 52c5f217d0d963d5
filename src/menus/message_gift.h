#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class PopupDailyGift;

/// A notice over the gift popup with a button back to it.
class MessageGift : public PanelBase {
public:
    /// The popup the back button returns to.
    platform::Ref<PopupDailyGift> panelDailyGift;

    bool IsPopup() const override { return true; }
    /// Hides the notice and shows the gift popup again.
    void OnClick_BackDailyGift();
};

}  // namespace Zenthar
