#pragma once
#include "platform/core/component.h"

namespace Zenthar {

/// A breathing pulse for a button: its x and y scale swing between `min` and `max`.
class IdleObjectUI : public platform::Component {
public:
    /// The smallest and largest x scale of the swing.
    float min = 0;
    float max = 0;
    /// Scale change per frame (not per second).
    float speed2 = 0;
    /// Growing (true) or shrinking (false).
    bool isScale = false;

    void Update() override;
};

}  // namespace Zenthar
