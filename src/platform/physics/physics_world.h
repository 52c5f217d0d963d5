#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace platform {

class Collider2D;
class ContactReports;
class Rigidbody2D;

/// The 2D physics of a running game: a Box2D world (gravity 0, −9.81) with a body for every
/// enabled Rigidbody2D and a fixture for every enabled collider, stepped at a fixed rate.
///
/// Components join as they are enabled, and are built into Box2D between steps. They leave as
/// they are disabled or destroyed, at once, reporting their trigger exits while they still live.
/// No game code runs inside a Box2D step: contacts are counted during it and reported after it.
///
/// One world is current at a time; the engine sets it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent();
    static void SetCurrent(PhysicsWorld* world);

    /// Runs the fixed steps of Time::fixedDeltaTime that `frameSeconds` of scaled time make due,
    /// carrying the rest to the next frame (none while the game is paused). Each step: bodies
    /// take their transforms' places, Box2D steps, moved bodies write their places back, then
    /// the contact reports go out.
    void Advance(double frameSeconds);

    /// The Box2D world with every body and collider where its transform stands, for queries.
    const b2World& SyncTransforms();

    // Called by the physics components as they are enabled and disabled.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);

private:
    void Step();
    /// Makes or updates the body of `rigidbody`, and teleports it if code moved its transform.
    void Prepare(Rigidbody2D& rigidbody);
    /// Builds the fixture of `collider` again if its body, its placement or its shape changed.
    void Refit(Collider2D& collider);
    /// Moves the transform of `rigidbody` to where the step took its body.
    void WriteBack(Rigidbody2D& rigidbody);
    /// The rigidbody of this world that carries `collider`, or null.
    Rigidbody2D* HostOf(const Collider2D& collider) const;
    void DestroyFixture(Collider2D& collider);
    /// Whether a body has a speed or gravity pulls it.
    bool AnyBodyMoves() const;

    /// What the fixtures' bodies and placements follow, counted everywhere: while none of it
    /// changes, a fixture refitted stays fitted.
    struct FitInputs {
        uint64_t transforms = 0;
        uint64_t hierarchy = 0;
        uint64_t shapes = 0;
        uint64_t entries = 0;
        friend bool operator==(const FitInputs&, const FitInputs&) = default;
    };

    std::unique_ptr<ContactReports> reports_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;            ///< carries the colliders that no rigidbody carries
    std::vector<Collider2D*> colliders_;  ///< in order of entry
    std::vector<Rigidbody2D*> rigidbodies_;
    uint64_t nextSerial_ = 1;
    /// Bodies and colliders that entered or left this world.
    uint64_t entries_ = 0;
    /// The inputs as of the last time every collider was refitted.
    std::optional<FitInputs> fittedFor_;
    double unsteppedSeconds_ = 0;
    /// A body or fixture was made, moved, changed or removed since the last step.
    bool changed_ = true;
    /// Steps in a row in which nothing changed and nothing moved.
    int stillSteps_ = 0;
};

}  // namespace platform
