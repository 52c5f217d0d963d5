#pragma once
#include "presentation/panel_base.h"

namespace Zenthar {

/// The settings screen's popup: slides up into place and back down.
class PopupSetting : public PanelBase {
public:
    /// Shows the popup and slides it into place.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// Slides the popup below the screen, still shown, to go with its panel.
    void Hide() override;
};

}  // namespace Zenthar
