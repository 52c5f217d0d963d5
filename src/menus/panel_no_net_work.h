#pragma once
#include "menus/tap_filtered_panel.h"
#include "platform/core/ref.h"

namespace Zenthar {

class PopupNoNetWork;

/// The no-internet notice any screen that needs the internet shows; a tap on it (a burst of
/// taps counting as one) closes it, as the scene wires it.
class PanelNoNetWork : public TapFilteredPanel {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PanelNoNetWork> instance;

    platform::Ref<PopupNoNetWork> popupNoNetWork;

    void Awake() override;
    /// Shows the panel with its popup.
    void Show() override;
    /// Closes the popup, and the panel with it.
    void Hide_();
};

}  // namespace Zenthar
