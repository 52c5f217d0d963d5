#pragma once
#include "encounters/power_properties.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// A common enemy's power and the label that shows it.
class AboProperties : public PowerProperties {
public:
    platform::Ref<platform::TextMesh> txtamount;

private:
    platform::TextMesh* Label() const override { return txtamount.get(); }
};

}  // namespace Zenthar
