#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <numbers>

#include "platform/base/vector.h"

// Between the engine's values (degrees, Vector2) and Box2D's (radians, b2Vec2). Only the physics
// sources include this; the physics headers keep Box2D out of the game's sight.
namespace platform {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

class Collider2D;

/// The collider a fixture was built for; the world makes every fixture with it.
inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace platform
