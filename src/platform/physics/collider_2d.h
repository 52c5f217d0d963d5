#pragma once
#include <cstdint>
#include <memory>

#include "platform/base/vector.h"
#include "platform/core/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

/// Where a collider's own space lies in the frame of the body carrying it. A body has a place
/// and a turn but no scale, so the object's scale goes into the shape.
struct ShapePlacement {
    /// The collider object's origin in the body's frame.
    Vector2 origin;
    /// The collider object's turn against the body, in radians.
    float angle = 0;
    /// The collider object's world scale.
    Vector2 scale{1, 1};

    /// A point of the collider's own space in the body's frame.
    Vector2 Place(Vector2 local) const;
    friend bool operator==(const ShapePlacement&, const ShapePlacement&) = default;
};

/// A shape in the physics world, on the body of the nearest Rigidbody2D at or above its object,
/// or standing still where its transform is when there is none. A trigger reports the colliders
/// that enter, stay in and leave it; a solid collider reports the solid ones it touches. It takes
/// part while it is enabled on an active object.
class Collider2D : public Component {
public:
    /// A trigger lets everything through and reports it; a solid collider stops other bodies.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    /// Where the shape's centre is, in the object's own space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    /// The enabled Rigidbody2D that carries this collider, or null when it stands still.
    Rigidbody2D* attachedRigidbody() const;
    /// How many times any collider's shape values have changed.
    static uint64_t ShapeChangesEverywhere() { return shapeChangesEverywhere_; }

protected:
    /// Call after changing a value the shape is built from: the world builds it again.
    void ShapeChanged() {
        ++version_;
        ++shapeChangesEverywhere_;
    }

private:
    friend class PhysicsWorld;
    friend class ContactReports;
    friend struct Physics2D;

    /// What a placement was worked out from: the same again means it cannot have moved.
    struct Stamp {
        const b2Body* body = nullptr;
        uint64_t chainChanges = UINT64_MAX;  ///< the transforms' changes up to the root
        uint64_t hierarchy = UINT64_MAX;
        int version = -1;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    /// What a fixture was built from; a different body, placement or version means building it
    /// again.
    struct Build {
        const b2Body* body = nullptr;
        ShapePlacement placement;
        int version = -1;
        Stamp stamp;
        bool SameFixture(const Build& other) const {
            return body == other.body && placement == other.placement && version == other.version;
        }
    };

    void OnEnable() final;
    void OnDisable() final;

    /// This collider's shape, placed by `placement`; null when it has no area at that scale.
    virtual std::unique_ptr<b2Shape> MakeShape(const ShapePlacement& placement) const = 0;

    /// Where this collider's space lies under `body` (null: the world's own frame).
    ShapePlacement PlacementUnder(const Transform* body) const;

    bool isTrigger_ = false;
    Vector2 offset_;
    int version_ = 0;  ///< counts changes of the values the shape is built from
    static inline uint64_t shapeChangesEverywhere_ = 0;

    // Kept by the world while this collider is in it.
    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;  ///< order of entry into the world: reports and queries follow it
    b2Fixture* fixture_ = nullptr;
    Build built_;
    /// The nearest Rigidbody2D at or above the object, enabled or not, as of a hierarchy
    /// version: the world asks for it every step.
    mutable Rigidbody2D* carrier_ = nullptr;
    mutable uint64_t carrierVersion_ = UINT64_MAX;
};

}  // namespace platform
