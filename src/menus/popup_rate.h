#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// The rating dialog's popup with the stars: slides up into place and back down.
class PopupRate : public PanelBase {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PopupRate> instance;

    void Awake() override;
    /// Shows the popup and slides it into place.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// Hides the popup and slides it below the screen, ready to slide in again.
    void Hide() override;
};

}  // namespace Zenthar
