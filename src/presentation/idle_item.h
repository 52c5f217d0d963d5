#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace Zenthar {

/// Makes a world object float gently up and down around where it starts.
class IdleItem : public platform::Component {
public:
    /// How far above and below its start the object travels, in world units.
    float Deviation = 0.05f;
    /// World units per second.
    float speed = 0.07f;
    /// Climbing (true) or sinking (false).
    bool isMove = false;
    /// The local position at start: the middle of the bob.
    platform::Vector3 currentPosition;

    void Start() override;
    void Update() override;
};

}  // namespace Zenthar
