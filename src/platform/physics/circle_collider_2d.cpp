/*
 * Builds a Box2D disc in the body's frame from the radius and the placement, and counts a shape
 * change when a different radius is set.
 */
#include "platform/physics/circle_collider_2d.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_conversions.h"

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const ShapePlacement& placement) const {
    // A disc cannot stretch into an ellipse, so the larger scale wins: radius 0.5 at scale (-3, 2)
    // gives 1.5.
    const float scale = std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    const float radius = std::abs(radius_) * scale;
    // Box2D cannot hold a disc smaller than its contact tolerance.
    if (radius < b2_linearSlop) return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(placement.Place(offset()));
    shape->m_radius = radius;
    return shape;
}

}  // namespace platform
