#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class PopupPush;

/// The promotion panel that holds the promotion popup.
class PanelPush : public PanelBase {
public:
    platform::Ref<PopupPush> popupPush;

    /// Shows the panel and its popup.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// The close button: the popup slides out, then the panel hides.
    void OnClick_Exit();
};

}  // namespace Zenthar
