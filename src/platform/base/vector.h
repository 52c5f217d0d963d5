/*
 * Gives the plane and scene vectors their arithmetic as small value types. Operators return new
 * values and leave their operands alone, and equality compares the floats exactly, so results that
 * differ by rounding are unequal.
 */
#pragma once
#include <cmath>

namespace platform {

/// A point or direction in the plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
    float magnitude() const { return std::hypot(x, y); }
};

/// A point in the scene; z orders drawing and is otherwise carried along.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 fits wherever a Vector3 is expected; its z becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
    constexpr Vector2 xy() const { return {x, y}; }
    // Counts z as well: (3, 4, 12) measures 13, while its xy() measures 5.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }

    // t is not clamped: from x = 0 to x = 10, a t of 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

}  // namespace platform
