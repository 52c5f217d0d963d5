/*
 * Finds the body that carries a collider and where its shape lies in that body's frame, enters or
 * leaves the physics world with the component's enabled state, and counts real changes of shape
 * values.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/box2d_conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace platform {
namespace {

Vector2 Scaled(Vector2 point, Vector2 scale) {
    return {point.x * scale.x, point.y * scale.y};
}

Vector2 Turned(Vector2 point, float radians) {
    return FromB2(b2Mul(b2Rot(radians), ToB2(point)));
}

}  // namespace

Vector2 ShapePlacement::Place(Vector2 local) const {
    return origin + Turned(Scaled(local, scale), angle);
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    if (value == offset_) return;
    offset_ = value;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The search upwards runs again only after a hierarchy change; the enabled state is checked on
    // each call, since the cache may hold a disabled body.
    if (carrierVersion_ != GameObject::HierarchyVersion()) {
        carrier_ = gameObject().GetComponentInParent<Rigidbody2D>();
        carrierVersion_ = GameObject::HierarchyVersion();
    }
    return carrier_ && carrier_->isActiveAndEnabled() ? carrier_ : nullptr;
}

ShapePlacement Collider2D::PlacementUnder(const Transform* body) const {
    // Up the local transforms, so the result changes only when one of them does.
    ShapePlacement placement;
    // The body must be null or at or above this object, or the walk runs past the root. With unit
    // scales, a child at (1, 0) under a parent at (5, 0) turned 90 degrees ends at (5, 1).
    for (const Transform* at = &transform(); at != body; at = at->parent()) {
        const float turn = Radians(at->localEulerAngles().z);
        placement.origin = at->localPosition().xy() +
                           Turned(Scaled(placement.origin, at->localScale().xy()), turn);
        placement.angle += turn;
    }
    // The walk stops before the body, so its scale has not yet stretched the distance.
    if (body) placement.origin = Scaled(placement.origin, body->lossyScale().xy());
    placement.scale = transform().lossyScale().xy();
    return placement;
}

void Collider2D::OnEnable() {
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace platform
