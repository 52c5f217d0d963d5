#pragma once
#include "platform/core/component.h"

namespace Zenthar {

/// Keeps the object it sits on alive across scene changes.
class Tesk_KeepObjects : public platform::Component {
public:
    void Awake() override;
};

}  // namespace Zenthar
