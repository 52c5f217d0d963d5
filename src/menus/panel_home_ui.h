#pragma once
#include "flow/panel_base.h"
#include "platform/ref.h"

namespace Zenthar {

/// The home screen's main panel.
class PanelHomeUI : public PanelBase {
public:
    static platform::Ref<PanelHomeUI> instance;

    void Awake() override;
};

}  // namespace Zenthar
