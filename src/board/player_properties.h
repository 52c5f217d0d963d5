#pragma once
#include <cstdint>

#include "platform/component.h"

namespace Zenthar {

/// The hero's power number. The board builder places the hero with his starting power.
class PlayerProperties : public platform::Component {
public:
    int32_t Amount() const { return amount_; }
    void SetAmount(int32_t value) { amount_ = value; }

private:
    int32_t amount_ = 0;
};

}  // namespace Zenthar
