#pragma once
#include <cstdint>

#include "platform/core/component.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// A power number and the label that shows it as decimal text: the part the properties of the
/// common enemies share. The kinds keep their label under their own field name.
class PowerProperties : public platform::Component {
public:
    int32_t Amount() const { return amount_; }
    /// Also writes the label.
    void SetAmount(int32_t value);

protected:
    /// The label that shows the power, or null while there is none.
    virtual platform::TextMesh* Label() const = 0;

private:
    int32_t amount_ = 0;
};

}  // namespace Zenthar
