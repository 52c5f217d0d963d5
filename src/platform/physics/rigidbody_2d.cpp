/*
 * Reads the velocity from the Box2D body while there is one and from a stored copy otherwise, so a
 * value set before the body is made is kept.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "platform/physics/box2d_conversions.h"
#include "platform/physics/physics_world.h"

namespace platform {

Vector2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    // The world that was joined may no longer be the current one.
    if (world_) world_->Remove(*this);
}

}  // namespace platform
