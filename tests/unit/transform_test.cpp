// Where objects stand: world values through a parent chain, reparenting, and point conversion.

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// The tolerance absorbs the rounding of sines and cosines in single precision, so quarter turns
// need not come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public testing::Test {
protected:
    /// A new object with the given local values, under `parent` when given.
    Transform& Place(Vector3 position, float rotation, float scale, Transform* parent = nullptr) {
        // The object is created under its parent first, so the values set next are relative to
        // that parent.
        Transform& placed = GameObject::Create("placed", parent)->transform();
        placed.SetLocalPosition(position);
        placed.SetLocalEulerAngles({0, 0, rotation});
        placed.SetLocalScale({scale, scale, 1});
        return placed;
    }

    // Members are initialised in this order: the engine must exist before objects are created, and
    // each parent before its child.
    testing_support::EngineFixture world;
    // A chain whose world values are easy to work out by hand: quarter turns, whole scales.
    Transform& grandparent = Place({10, 5, 1}, 90, 2);
    Transform& parent = Place({1, 0}, 90, 3, &grandparent);
    Transform& child = Place({0, 1, 2}, 45, 0.5f, &parent);
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    // The offset (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to (10, 5).
    ExpectNear(parent.position(), {10, 7, 1});
    EXPECT_NEAR(parent.eulerZ(), 180, 1e-4);
    ExpectNear(parent.lossyScale(), {6, 6, 1});

    // Here (0, 1) is scaled by 6 and turned by 180 degrees to (0, -6), then added to (10, 7).
    // Depth is 1 + 2.
    ExpectNear(child.position(), {10, 1, 3});
    EXPECT_NEAR(child.eulerZ(), 225, 1e-4);
    ExpectNear(child.lossyScale(), {3, 3, 1});
}

TEST_F(TransformTest, SetParentKeepsEitherTheWorldOrTheLocalValues) {
    struct Case {
        const char* name;
        bool worldPositionStays;
        Vector3 localPosition;
        Vector3 position;
        float rotation;
        float scale;
    };
    // When the world stays, (4, 3) - (1, 1) = (3, 2) is turned back to (2, -3) and halved to (1,
    // -1.5). When the local values stay, (4, 3) doubles to (8, 6), turns to (-6, 8) and lands on
    // (-5, 9).
    const Case rows[] = {
        {"world stays", true, {1, -1.5f}, {4, 3}, 30, 2},
        {"local stays", false, {4, 3}, {-5, 9}, 120, 4},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        Transform& holder = Place({1, 1}, 90, 2);
        Transform& moved = Place({4, 3}, 30, 2);
        moved.SetParent(&holder, row.worldPositionStays);
        EXPECT_EQ(moved.parent(), &holder);
        ExpectNear(moved.localPosition(), row.localPosition);
        ExpectNear(moved.position(), row.position);
        EXPECT_NEAR(moved.eulerZ(), row.rotation, 1e-4);
        ExpectNear(moved.lossyScale(), {row.scale, row.scale, 1});

        const Vector3 world = moved.position();
        // The default for the second argument keeps the world values, so detaching must not move
        // the object.
        moved.SetParent(nullptr);
        ExpectNear(moved.position(), world);
        EXPECT_NEAR(moved.eulerZ(), row.rotation, 1e-4);
        EXPECT_TRUE(holder.children().empty());
    }
}

TEST_F(TransformTest, PointsConvertToWorldAndBack) {
    for (const Vector3 local : {Vector3{0, 0}, Vector3{1, 0}, Vector3{-2.5f, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << local.x << ", " << local.y << ", " << local.z);
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(local)), local);
        // Both orders are tried, since each conversion has to undo the other.
        ExpectNear(child.TransformPoint(child.InverseTransformPoint(local)), local);
    }
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    // A local position is a point in the parent's space, so the parent converts it to the child's
    // world position.
    ExpectNear(parent.TransformPoint(child.localPosition()), child.position());

    // Takes a world position, which must read back unchanged despite the turned and scaled
    // parents.
    child.SetPosition({-3, 8, 2});
    ExpectNear(child.position(), {-3, 8, 2});
}

}  // namespace
