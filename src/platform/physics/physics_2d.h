#pragma once
#include <vector>

#include "platform/base/vector.h"

namespace platform {

class Collider2D;

/// Questions to the current physics world. A layer mask has bit 1 << layer set for each object
/// layer (0 to 31) it takes; triggers count like solid colliders.
struct Physics2D {
    /// The first collider containing `point`, in the order colliders entered the world, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0);
    /// Every collider containing `point`, in the order they entered the world.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = ~0);
};

}  // namespace platform
