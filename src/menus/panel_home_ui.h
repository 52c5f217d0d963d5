#pragma once
#include "flow/panel_base.h"
#include "platform/ref.h"

namespace Zenthar {

/// The home screen's main panel.
class PanelHomeUI : public PanelBase {
public:
    static platform::Ref<PanelHomeUI> instance;

    void Awake() override;
    /// Starts the home music and rebuilds the catalogue's level flags.
    void Start() override;
};

}  // namespace Zenthar
