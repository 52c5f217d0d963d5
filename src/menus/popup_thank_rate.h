#pragma once
#include "presentation/panel_base.h"

namespace Zenthar {

/// The thank-you popup of the rating dialog: pops in and closes the dialog by itself 6 s later.
class PopupThankRate : public PanelBase {
public:
    /// How long the thanks stay before they close by themselves.
    static constexpr float kShowSeconds = 6;

    /// Shows the popup with a pop and closes it after kShowSeconds.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// The close button, and the timed close: inside a rating dialog, the popup shrinks away and
    /// then hides with the dialog.
    void On_Click_Exit();
    /// Hides the popup and the rating dialog around it.
    void Hide() override;
};

}  // namespace Zenthar
