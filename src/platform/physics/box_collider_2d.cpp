/*
 * Turns a size and a placement into a Box2D polygon in the body's frame, while a changed size only
 * raises the version by which the fixture is compared.
 */
#include "platform/physics/box_collider_2d.h"

#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "platform/physics/box2d_conversions.h"

namespace platform {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const ShapePlacement& placement) const {
    // SetAsBox takes half extents, and a mirrored object has a negative scale: width 2 at scale -3
    // gives 3.
    const float halfWidth = std::abs(size_.x * placement.scale.x) / 2;
    const float halfHeight = std::abs(size_.y * placement.scale.y) / 2;
    // Box2D cannot hold a box thinner than its contact tolerance.
    if (halfWidth < b2_linearSlop || halfHeight < b2_linearSlop) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(halfWidth, halfHeight, ToB2(placement.Place(offset())), placement.angle);
    return shape;
}

}  // namespace platform
