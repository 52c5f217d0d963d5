#pragma once
#include "presentation/panel_base.h"

namespace Zenthar {

/// The no-internet popup: pops in and closes its panel by itself 6 s later.
class PopupNoNetWork : public PanelBase {
public:
    /// How long the notice stays before it closes by itself.
    static constexpr float kShowSeconds = 6;

    /// Shows the popup with a pop and closes it after kShowSeconds.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// Inside a no-network panel: starts shrinking the popup and hides it with its panel at once.
    void On_Click_Exit();
    /// Hides the popup and the panel around it.
    void Hide() override;
};

}  // namespace Zenthar
