#pragma once
#include <optional>

#include "platform/base/vector.h"
#include "platform/core/component.h"

class b2Body;

namespace platform {

class PhysicsWorld;

/// How a body moves: by forces and contacts, only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Puts its object under the physics: the colliders on the object and below it move with one
/// body. Before each fixed step the body takes its transform's place (a transform moved by code
/// teleports the body); after it, a body the step moved writes its place back to the transform.
///
/// Box2D makes no contact between two bodies that are not dynamic, so a character moved by its
/// transform is a Dynamic body with a gravity scale of 0.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
    /// How strongly the world's gravity pulls a dynamic body: 0 floats, 1 falls.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    /// The mass of a dynamic body, whatever the size of its colliders.
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    /// Linear velocity in world units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// False takes the body and its colliders out of the simulation (no contacts, no queries)
    /// without disabling anything.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value) { simulated_ = value; }

private:
    friend class PhysicsWorld;

    /// A transform's place as the body last took it or wrote it back.
    struct Pose {
        Vector2 position;
        float degrees = 0;
        static Pose Of(const Transform& transform) {
            return {transform.position().xy(), transform.eulerZ()};
        }
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool simulated_ = true;
    Vector2 velocity_;  ///< kept for the body until the world makes it

    // Kept by the world while this rigidbody is in it.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;       ///< made before the next step or query after entering
    std::optional<Pose> matched_;  ///< none until the body first takes its transform's place
};

}  // namespace platform
