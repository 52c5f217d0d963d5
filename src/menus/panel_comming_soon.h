#pragma once
#include "menus/tap_filtered_panel.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The notice that more levels are coming; a tap on it (a burst of taps counting as one) closes
/// it, as the scene wires it, and brings the home screen back.
class PanelCommingSoon : public TapFilteredPanel {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PanelCommingSoon> instance;

    /// Shown again when the notice closes.
    platform::Ref<PanelBase> panelHome;

    void Awake() override;
    /// Closes the notice and shows the home screen.
    void Hide() override;
};

}  // namespace Zenthar
