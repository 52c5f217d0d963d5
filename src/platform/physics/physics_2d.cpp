/*
 * Answers point queries on the current world: Box2D offers the fixtures whose boxes meet the
 * point, the callback keeps those on a wanted layer whose shape contains it, and the hits are
 * sorted by entry.
 */
#include "platform/physics/physics_2d.h"

#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/physics/box2d_conversions.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

bool OnLayers(const Collider2D& collider, int layerMask) {
    const int layer = collider.gameObject().layer();
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 is
    // undefined. Layer 3 with mask 8 passes: 8 >> 3 & 1 is 1.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u);
}

/// Collects the colliders whose shapes contain a point.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, int layerMask) : point_(point), layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D& collider = ColliderOf(*fixture);
        if (OnLayers(collider, layerMask_) && fixture->TestPoint(point_))
            found.push_back(&collider);
        // True keeps the query going; false would end it at this fixture.
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2Vec2 point_;
    int layerMask_;
};

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    if (!PhysicsWorld::HasCurrent()) return {};
    // Without the sync, a transform moved since the last step would be tested at its old place.
    const b2World& world = PhysicsWorld::Current().SyncTransforms();
    PointQuery query(ToB2(point), layerMask);
    b2AABB around;
    around.lowerBound = around.upperBound = ToB2(point);
    world.QueryAABB(&query, around);
    // Box2D's tree gives hits in no useful order; OverlapPoint relies on this sort when it takes
    // the front.
    std::ranges::sort(query.found, {}, &Collider2D::serial_);
    return query.found;
}

}  // namespace platform
