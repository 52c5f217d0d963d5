#pragma once
#include "platform/core/component.h"

namespace Zenthar {

/// Base of every panel and popup: shown means visible and active.
class PanelBase : public platform::Component {
public:
    /// True while the panel is shown.
    bool isShow = false;

    /// Marks the panel shown and activates its object. Derived panels call it inside their own.
    virtual void Show();
    /// Marks the panel hidden and deactivates its object.
    virtual void Hide();
};

}  // namespace Zenthar
