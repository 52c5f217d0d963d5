#pragma once
#include "encounters/power_properties.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The monkey's power number; the monkey shows no label.
class MonkeyProperties : public PowerProperties {
public:
    /// The first one to wake.
    static platform::Ref<MonkeyProperties> instance;

    void Awake() override;

protected:
    platform::TextMesh* Label() const override { return nullptr; }
};

}  // namespace Zenthar
