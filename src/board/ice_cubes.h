#pragma once
#include "platform/core/component.h"

namespace Zenthar {

/// An ice cube on the board: a boss or an enemy that walks into it melts it away.
class IceCubes : public platform::Component {
public:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace Zenthar
