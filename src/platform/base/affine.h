#pragma once
#include <cmath>
#include <numbers>

#include "platform/base/vector.h"

namespace platform {

/// A map of the plane that keeps straight lines straight: x' = a·x + b·y + x0, y' = c·x + d·y + y0.
/// Bones chain them from the root down; mirroring is a negative a or d.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float x0 = 0;
    float y0 = 0;

    /// Scales by (scaleX, scaleY), then turns by `degrees` counter-clockwise, then moves by (x, y).
    static Affine Place(float x, float y, float degrees, float scaleX = 1, float scaleY = 1) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {cos * scaleX, -sin * scaleY, sin * scaleX, cos * scaleY, x, y};
    }

    Vector2 operator()(Vector2 p) const { return {a * p.x + b * p.y + x0, c * p.x + d * p.y + y0}; }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + b * inner.c,        a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,        c * inner.b + d * inner.d,
                a * inner.x0 + b * inner.y0 + x0, c * inner.x0 + d * inner.y0 + y0};
    }
};

}  // namespace platform
