#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

/// The power of an enemy that ends a level by its defeat (the boss, the giant), and the label
/// over it.
class DuelPower : public platform::Component {
public:
    platform::Ref<platform::TextMesh> txtamount;

    int32_t Amount() const { return amount_; }
    /// Stores the power and shows it on the label.
    void SetAmount(int32_t value);

private:
    int32_t amount_ = 0;
};

}  // namespace Zenthar
