#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// A common enemy's power and the label that shows it.
class AboProperties : public platform::Component {
public:
    platform::Ref<platform::TextMesh> txtamount;

    int32_t Amount() const { return amount_; }
    /// Also writes the label.
    void SetAmount(int32_t value);

private:
    int32_t amount_ = 0;
};

}  // namespace Zenthar
