#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Zenthar {

/// A diamond counter: shows the diamond balance every frame.
class SaveDiamod : public platform::Component {
public:
    /// Shows the balance.
    platform::Ref<platform::Text> txtDiamod;

    void Update() override;
};

}  // namespace Zenthar
