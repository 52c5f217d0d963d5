#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// A plain no-internet notice, shown and hidden like any panel; the one screens show is
/// PanelNoNetWork with its popup.
class PopupNoNetwork : public PanelBase {
public:
    static platform::Ref<PopupNoNetwork> instance;

    void Awake() override;
};

}  // namespace Zenthar
