#pragma once
#include "platform/core/event.h"
#include "platform/ui/pointer.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// A panel that takes taps anywhere on itself and tells a first tap from the end of a burst:
/// the first tap fires onAtLeastOneClick at once, and timeLimit seconds later onSingleClick
/// fires once however many taps came meanwhile. What the two do is wired in the scene. It is a
/// popup: a tap in its first moments (while its group holds taps back) counts for nothing.
class TapFilteredPanel : public PanelBase, public platform::PointerHandler {
public:
    /// Seconds a burst of taps lasts from its first tap.
    float timeLimit = 0.25f;
    platform::Event<> onAtLeastOneClick;
    platform::Event<> onSingleClick;
    /// Taps counted in the current burst.
    int clickCount = 0;

    /// Makes the panel's own picture catch taps.
    void Start() override;
    bool IsPopup() const override { return true; }
    void OnPointerClick(const platform::PointerEvent& event) override;
};

}  // namespace Zenthar
