#pragma once
#include "encounters/power_properties.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// A ghost's power and the label that shows it.
class ObakeProperties : public PowerProperties {
public:
    platform::Ref<platform::TextMesh> txtAmount;

private:
    platform::TextMesh* Label() const override { return txtAmount.get(); }
};

}  // namespace Zenthar
