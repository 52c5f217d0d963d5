#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// The super-power offer before play. Declared for the hero's tap rules, which ignore taps
/// while it is shown; no level opens it yet.
class PanelSuperPower : public PanelBase {
public:
    static platform::Ref<PanelSuperPower> instance;

    bool IsPopup() const override { return true; }
};

}  // namespace Zenthar
