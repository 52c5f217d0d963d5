#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// A teleporter on the board. Declared for the hero's tap rules; no board places it yet.
class Teleport : public platform::Component {
public:
    static platform::Ref<Teleport> instance;
    /// Set while the teleporter is charged: the next tap carries the hero there at once.
    bool stateTele = false;
};

}  // namespace Zenthar
