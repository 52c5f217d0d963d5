#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace Zenthar {

/// The floating bob of IdleItem for an interface picture, in interface units.
class IdleItemGraphics : public platform::Component {
public:
    /// How far above and below its start the picture travels, in interface units.
    float Deviation = 5;
    /// Interface units per second.
    float speed = 7;
    /// Climbing (true) or sinking (false).
    bool isMove = false;
    /// The local position at start: the middle of the bob.
    platform::Vector3 currentLocalPosition;

    void Start() override;
    void Update() override;
};

}  // namespace Zenthar
