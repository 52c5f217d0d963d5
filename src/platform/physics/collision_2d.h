#pragma once
#include <vector>

#include "platform/base/vector.h"

namespace platform {

class Collider2D;
class GameObject;

/// What OnCollisionEnter2D tells a solid collider about the solid collider it just touched.
struct Collision2D {
    /// The other collider; never null.
    Collider2D* collider = nullptr;
    /// The other collider's object; never null.
    GameObject* gameObject = nullptr;
    /// Where the two touched, in world space: one or two points.
    std::vector<Vector2> contacts;
    /// The other body's velocity as seen from this collider's body, as they met.
    Vector2 relativeVelocity;
};

}  // namespace platform
