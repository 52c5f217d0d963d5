#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// A giant's power and the label over it.
class BuyonProperties : public platform::Component {
public:
    /// The first one to wake.
    static platform::Ref<BuyonProperties> instance;

    platform::Ref<platform::TextMesh> txtamount;

    int32_t Amount() const { return amount_; }
    /// Stores the power and shows it on the label.
    void SetAmount(int32_t value);

    void Awake() override;

private:
    int32_t amount_ = 0;
};

}  // namespace Zenthar
