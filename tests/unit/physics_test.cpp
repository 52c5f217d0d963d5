// Physics: trigger and collision reports after each fixed step, colliders that leave while
// touching, point queries by layer, gravity, and the fixed-step clock.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

namespace {

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::Collision2D;
using platform::GameObject;
using platform::Physics2D;
using platform::PhysicsWorld;
using platform::Rigidbody2D;
using platform::RigidbodyType2D;
using platform::Transform;
using platform::Vector2;

using Log = std::vector<std::string>;

/// Writes down each report its object hears ("enter gate"), and may act on the first enter.
class Listener : public platform::Component {
public:
    // The log is held by reference and has to outlive every report the listener can still hear.
    // Several listeners may share one log, which then keeps their reports in the order they were
    // heard.
    explicit Listener(Log& log, std::function<void(GameObject&)> onEnter = {})
        : log_(log), onEnter_(std::move(onEnter)) {}

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("enter", other);
        // Runs after the note is written, so the log holds the enter even when the callback
        // destroys or deactivates this very object.
        if (onEnter_) onEnter_(gameObject());
    }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Note("collision", *collision.collider);
        // Keeps a copy, so that a test can look at contacts and velocities after the step that
        // reported them.
        collisions.push_back(collision);
    }

    std::vector<Collision2D> collisions;

private:
    void Note(const char* kind, const Collider2D& other) {
        log_.push_back(std::string(kind) + " " + other.gameObject().name());
    }

    Log& log_;
    std::function<void(GameObject&)> onEnter_;
};

// An empty list gives an empty string, which is how the tables below write "heard nothing".
std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}

// Keeps the order of the query's result, so comparing the text checks the order as well as the
// members.
std::string Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->gameObject().name());
    return Join(names);
}

// Tests place objects, move them through their transforms and drive the physics by hand with
// Step() or Advance(). Engine frames are run separately, mainly to let a Destroy take effect. The
// order of the two matters in the tests about objects that leave.
class PhysicsTest : public testing::Test {
protected:
    // Makes the fixture's world the current one, so that the static Physics2D queries look into
    // the same world that Step() advances.
    PhysicsTest() { PhysicsWorld::SetCurrent(&physics); }

    GameObject* Place(const char* name, Vector2 position, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // The position is local: under a parent it is subject to the parent's turn and scale.
        // Without a parent it is the world position.
        object->transform().SetLocalPosition(position);
        return object;
    }

    /// A still unit box that lets everything through.
    GameObject* Gate(const char* name, Vector2 position) {
        GameObject* gate = Place(name, position);
        gate->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        return gate;
    }

    /// A character moved by its transform: a dynamic body without gravity, a disc of radius 0.25.
    GameObject* Walker(const char* name, Vector2 position) {
        GameObject* walker = Place(name, position);
        // Without this the body would fall a little in each step, and the tests that place it by
        // its transform would no longer know where it is.
        walker->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        walker->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        return walker;
    }

    // Handing over exactly one fixed step of time makes one step, so tests can count reports step
    // by step.
    void Step() { physics.Advance(platform::Time::fixedDeltaTime); }

    /// Removes what a row of a table placed, whatever is left of it.
    void Clear(const std::vector<platform::Ref<GameObject>>& placed) {
        for (const auto& object : placed) platform::Destroy(object.get());
        engine.Frames(1);
    }

    // Members are built in this order and destroyed in reverse, so the physics world starts after
    // the engine and goes before it.
    testing_support::EngineFixture engine;
    PhysicsWorld physics;
};

TEST_F(PhysicsTest, TriggerReportsEnterStayAndExitAsABodyWalksThrough) {
    GameObject* gate = Gate("gate", {0, 0});
    GameObject* hero = Walker("hero", {-1.9f, 0});
    Log gateLog;
    Log heroLog;
    gate->AddComponent<Listener>(gateLog);
    hero->AddComponent<Listener>(heroLog);

    // One letter per step for each report the gate hears in it, '.' for none.
    const std::map<std::string, char> letters{
        {"enter hero", 'E'}, {"stay hero", 'S'}, {"exit hero", 'X'}};
    std::string steps;
    for (int i = 0; i < 16; ++i) {
        // Step i stands at -1.9 + 0.2·i. The box reaches 0.5 and the disc 0.25, so they meet
        // within 0.75 of the centre: i = 6 at x = -0.7 is the enter, i = 7 to 13 are stays, and i
        // = 14 at x = 0.9 is the exit.
        hero->transform().SetPosition({-1.9f + 0.2f * i, 0});
        const size_t heard = gateLog.size();
        Step();
        if (gateLog.size() == heard) steps += '.';
        // Two reports in one step would add two letters and shift the rest of the string. at()
        // throws on a report that is not in the table, so an unexpected one cannot slip by.
        for (size_t at = heard; at < gateLog.size(); ++at) steps += letters.at(gateLog[at]);
    }

    // The disc overlaps the unit box from x = -0.7 to 0.7.
    EXPECT_EQ(steps, "......ESSSSSSSX.");
    // Both sides of a touching pair must hear the same number of reports, though only the gate's
    // are checked step by step.
    ASSERT_EQ(heroLog.size(), gateLog.size());
    EXPECT_EQ(heroLog.front(), "enter gate");
    EXPECT_EQ(heroLog.back(), "exit gate");
    // The last position set, -1.9 + 0.2 × 15. Passing through a trigger must neither push the body
    // nor hold it back.
    EXPECT_FLOAT_EQ(hero->transform().position().x, 1.1f);
}

TEST_F(PhysicsTest, AWorldStandingStillKeepsReportingAndHearsTheNextMoveAtOnce) {
    // Steps of a world in which nothing moves are skipped; what they report must not change.
    GameObject* gate = Gate("gate", {0, 0});
    GameObject* hero = Walker("hero", {0, 0});
    Log gateLog;
    gate->AddComponent<Listener>(gateLog);
    const auto steps = [&](int count, Vector2 at) {
        // The position is set once and then left alone, so the steps after the first are ones in
        // which nothing moves.
        hero->transform().SetPosition(at);
        std::string heard;
        for (int i = 0; i < count; ++i) {
            const size_t before = gateLog.size();
            Step();
            // The second letter tells enter, stay and exit apart.
            heard += gateLog.size() == before ? '.' : gateLog.back()[1];
        }
        return heard;
    };
    EXPECT_EQ(steps(30, {0, 0}), "n" + std::string(29, 't')) << "standing inside";
    EXPECT_EQ(steps(20, {3, 0}), "x" + std::string(19, '.')) << "moved out after standing";
    EXPECT_EQ(steps(3, {0.3f, 0}), "ntt") << "moved back in after standing outside";
}

TEST_F(PhysicsTest, ColliderLeavingWhileTouchingReportsExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject& gate, GameObject& hero)> leave;
        const char* gateHears;
        const char* heroHears;
    };
    // Whoever stays active hears the exit. A hero that is destroyed or deactivated hears nothing
    // itself, while one that loses only its collider or its simulation still has an active
    // listener, so both sides report.
    const Case rows[] = {
        {"hero destroyed", [](GameObject&, GameObject& hero) { platform::Destroy(&hero); },
         "exit hero", ""},
        {"hero deactivated", [](GameObject&, GameObject& hero) { hero.SetActive(false); },
         "exit hero", ""},
        {"hero's collider disabled",
         [](GameObject&, GameObject& hero) {
             hero.GetComponent<CircleCollider2D>()->SetEnabled(false);
         },
         "exit hero", "exit gate"},
        {"hero no longer simulated",
         [](GameObject&, GameObject& hero) {
             hero.GetComponent<Rigidbody2D>()->SetSimulated(false);
         },
         "exit hero", "exit gate"},
        {"gate destroyed", [](GameObject& gate, GameObject&) { platform::Destroy(&gate); }, "",
         "exit gate"},
    };
    float y = 0;
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row plays ten units further up, out of reach of anything placed by the rows before.
        y += 10;
        GameObject* gate = Gate("gate", {0, y});
        GameObject* hero = Walker("hero", {0, y});
        Log gateLog;
        Log heroLog;
        gate->AddComponent<Listener>(gateLog);
        hero->AddComponent<Listener>(heroLog);
        // Two steps bring the pair past enter and into stay. The logs are then emptied, so what
        // they hold at the end comes from the leaving alone.
        Step();
        Step();
        gateLog.clear();
        heroLog.clear();

        // Made before leave() runs, since gate or hero may be gone afterwards.
        const std::vector<platform::Ref<GameObject>> placed{gate, hero};
        row.leave(*gate, *hero);
        engine.Frames(1);
        // One step is enough for the exit to be reported. The further ones would show a second
        // exit or a stay that goes on.
        for (int i = 0; i < 3; ++i) Step();

        EXPECT_EQ(Join(gateLog), row.gateHears);
        EXPECT_EQ(Join(heroLog), row.heroHears);
        Clear(placed);
    }
}

TEST_F(PhysicsTest, SolidBodiesReportOneCollisionEnterWhereTheyMeet) {
    GameObject* ground = Place("ground", {0, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* ball = Place("ball", {1, 3});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    Log groundLog;
    Log ballLog;
    const Listener* atGround = ground->AddComponent<Listener>(groundLog);
    const Listener* atBall = ball->AddComponent<Listener>(ballLog);

    // One call covers the fall and more than a second of rest. A ball lying on the ground must not
    // add a second enter to the logs.
    physics.Advance(2.0);  // falls for about 0.64 s, then rests

    EXPECT_EQ(Join(groundLog), "collision ball");
    EXPECT_EQ(Join(ballLog), "collision ground");
    ASSERT_EQ(atBall->collisions.size(), 1u);
    const Collision2D& hit = atBall->collisions.front();
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider2D>());
    ASSERT_EQ(hit.contacts.size(), 1u);
    EXPECT_NEAR(hit.contacts[0].x, 1, 0.01);
    // The ground is one unit high around y = 0, so its top is at 0.5, and the ball comes straight
    // down at x = 1.
    EXPECT_NEAR(hit.contacts[0].y, 0.5, 0.02);
    // It met the ground at about sqrt(2 g h) = 6.3 units per second.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.2, 0.2);
    ASSERT_EQ(atGround->collisions.size(), 1u);
    EXPECT_NEAR(atGround->collisions.front().relativeVelocity.y, -6.2, 0.2);
    // At rest the centre lies one ball radius, 0.5, above the ground's top at 0.5.
    EXPECT_NEAR(ball->transform().position().y, 1, 0.02);
}

TEST_F(PhysicsTest, HandlerThatRemovesItsOwnObjectHearsNothingMore) {
    struct Case {
        const char* name;
        bool heroFirst;  // which of the two entered the world first, and so hears first
        std::function<void(GameObject&)> remove;
    };
    const auto destroy = [](GameObject& self) { platform::Destroy(&self); };
    const auto deactivate = [](GameObject& self) { self.SetActive(false); };
    const Case rows[] = {
        {"destroys, heard first", true, destroy},
        {"destroys, heard second", false, destroy},
        {"deactivates, heard first", true, deactivate},
        {"deactivates, heard second", false, deactivate},
    };
    float y = 0;
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        y += 10;
        // The order of creation is what the row varies, so the hero is made either before the gate
        // or after it. Both orders end with the same pair at the same place.
        GameObject* hero = row.heroFirst ? Walker("hero", {0, y}) : nullptr;
        GameObject* gate = Gate("gate", {0, y});
        if (!hero) hero = Walker("hero", {0, y});
        const std::vector<platform::Ref<GameObject>> placed{gate, hero};
        Log heroLog;
        Log gateLog;
        hero->AddComponent<Listener>(heroLog, row.remove);
        // Shares its log with the listener above, which removes the object on enter. If this one
        // were still told, the log would hold "enter gate" twice.
        hero->AddComponent<Listener>(heroLog);
        gate->AddComponent<Listener>(gateLog);

        // The enter is reported in this step and the handler removes the hero in the middle of it.
        // The frame completes a Destroy, and the second step is where the gate hears the exit.
        Step();
        engine.Frames(1);
        Step();

        // The second listener on the hero heard nothing; the gate saw the hero come and go.
        EXPECT_EQ(Join(heroLog), "enter gate");
        EXPECT_EQ(Join(gateLog), "enter hero, exit hero");
        Clear(placed);
    }
}

TEST_F(PhysicsTest, OverlapPointFindsTheCollidersOnTheMaskedLayers) {
    GameObject* wide = Place("wide", {0, 0});
    wide->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    GameObject* disc = Place("disc", {0.5f, 0});
    disc->AddComponent<CircleCollider2D>()->SetRadius(1);
    disc->SetLayer(5);
    // A trigger lets bodies through, yet point queries still find it, as the rows with "gate"
    // show.
    Gate("gate", {0, 0})->SetLayer(31);
    // A unit box under a parent scaled 3 spans 3 units.
    GameObject* big = Place("big", {10, 0});
    big->transform().SetLocalScale({3, 3, 1});
    Place("scaled", {0, 0}, &big->transform())->AddComponent<BoxCollider2D>();
    // A body turned a quarter carries a box one unit along its own x: one unit up in the world.
    GameObject* carrier = Walker("carrier", {30, 0});
    carrier->transform().SetLocalEulerAngles({0, 0, 90});
    Place("carried", {1, 0}, &carrier->transform())
        ->AddComponent<BoxCollider2D>()
        ->SetSize({0.5f, 0.5f});
    // Queries see a transform moved since the last step.
    GameObject* moved = Walker("moved", {0, 50});
    Step();
    // No step follows, so the queries must take up the new position by themselves: found at (20,
    // 0), and no longer at (0, 50).
    moved->transform().SetPosition({20, 0});

    struct Case {
        Vector2 point;
        int layerMask;
        const char* found;
    };
    // Bit n of the mask stands for layer n, and objects start on layer 0. At x = 1.4 the wide box
    // has ended at 1, while the disc, centred at 0.5 with radius 1, reaches 1.5. The scaled box
    // runs from 8.5 to 11.5, so 11.2 hits and 11.7 misses. Several hits come in the order the
    // colliders were placed.
    const Case rows[] = {
        {{0, 0}, ~0, "wide, disc, gate"},
        {{0, 0}, 1 << 5, "disc"},
        {{0, 0}, 1 << 31, "gate"},
        {{0, 0}, 1 << 0 | 1 << 31, "wide, gate"},
        {{0, 0}, 0, ""},
        {{1.4f, 0}, ~0, "disc"},
        {{11.2f, 0}, ~0, "scaled"},
        {{11.7f, 0}, ~0, ""},
        {{30, 1}, ~0, "carried"},
        {{31, 0}, ~0, ""},
        {{20, 0}, ~0, "moved"},
        {{0, 50}, ~0, ""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.point.x << ", " << row.point.y << " mask " << row.layerMask);
        const std::vector<Collider2D*> all = Physics2D::OverlapPointAll(row.point, row.layerMask);
        EXPECT_EQ(Names(all), row.found);
        // The single query must agree with the full one: its first entry, or null when nothing is
        // there.
        EXPECT_EQ(Physics2D::OverlapPoint(row.point, row.layerMask),
                  all.empty() ? nullptr : all.front());
    }
}

TEST_F(PhysicsTest, AStillWorldSeesAColliderChangedAloneAtOnce) {
    // After steps in which nothing moved, a change to one collider is the only thing new.
    using Act = std::function<void(GameObject&)>;
    const Act box = [](GameObject& o) { o.AddComponent<BoxCollider2D>(); };
    const Act disc = [](GameObject& o) { o.AddComponent<CircleCollider2D>()->SetRadius(0.5f); };
    struct Case {
        const char* change;
        Act build;
        Act apply;
        Vector2 point;
    };
    // Each point lies outside the shape as built and inside it once changed. The resized box
    // reaches 2 instead of 0.5, so 1.5 is covered. The offset box spans 1.5 to 2.5 and covers 2.2.
    // The grown disc reaches 2 and covers 1.5.
    const Case rows[] = {
        {"box resized",
         box,
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->SetSize({4, 4});
         },
         {1.5f, 0}},
        {"box moved off its centre",
         box,
         [](GameObject& o) {
             o.GetComponent<BoxCollider2D>()->SetOffset({2, 0});
         },
         {2.2f, 0}},
        {"disc grown",
         disc,
         [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetRadius(2); },
         {0, 1.5f}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.change);
        GameObject* object = Place("changed", {0, 0});
        row.build(*object);
        // Two steps with no movement bring the world to the state in which it skips work. The
        // change must wake it by itself, since the object's transform stays put.
        Step();
        Step();
        // Proves that the point was free before, so that the hit below can come only from the
        // change.
        EXPECT_EQ(Physics2D::OverlapPoint(row.point, ~0), nullptr);
        row.apply(*object);
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint(row.point, ~0), object->GetComponent<Collider2D>());
        Clear({object});
    }
}

TEST_F(PhysicsTest, GravityPullsDynamicBodiesDownAndTheirTransformsFollow) {
    // After 50 steps of 0.02 s a body has fallen g · 0.02² · (1 + 2 + ... + 50) = 5.003 units.
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float gravityScale;
        float fallen;
    };
    // Twice the gravity falls twice as far. Kinematic and static bodies ignore gravity even at a
    // scale of 1, so they stay at y = 20.
    const Case rows[] = {
        {"dynamic", RigidbodyType2D::Dynamic, 1, 5.003f},
        {"twice the gravity", RigidbodyType2D::Dynamic, 2, 10.006f},
        {"no gravity", RigidbodyType2D::Dynamic, 0, 0},
        {"kinematic", RigidbodyType2D::Kinematic, 1, 0},
        {"static", RigidbodyType2D::Static, 1, 0},
    };
    float x = 0;
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        x += 10;
        GameObject* body = Place("body", {x, 20});
        // Physics works in x and y only. The z of 7 is there to show that writing the body's
        // position back leaves depth alone.
        body->transform().SetLocalPosition({x, 20, 7});
        auto* rigidbody = body->AddComponent<Rigidbody2D>();
        rigidbody->SetBodyType(row.type);
        rigidbody->SetGravityScale(row.gravityScale);
        body->AddComponent<CircleCollider2D>();

        // One second is 50 steps. Speed is raised before the position moves in each step, which is
        // why the fall is 5.003 and not the 4.905 of ½·g·t².
        physics.Advance(1.0);

        EXPECT_NEAR(body->transform().position().y, 20 - row.fallen, 0.002);
        EXPECT_FLOAT_EQ(body->transform().position().x, x);
        EXPECT_FLOAT_EQ(body->transform().position().z, 7);
        // After one second the speed is g × scale, here 9.81 or 19.62. Rows that do not fall must
        // also have no speed.
        const float speed = row.fallen == 0 ? 0 : 9.81f * row.gravityScale;
        EXPECT_NEAR(rigidbody->velocity().y, -speed, 0.001);
        Clear({body});
    }
}

TEST_F(PhysicsTest, AColliderFollowsTheBodyAboveItAsTheHierarchyChanges) {
    GameObject* carrier = Place("carrier", {0, 0});
    GameObject* shape = Place("shape", {1, 0});
    auto* collider = shape->AddComponent<CircleCollider2D>();
    // No step is run in this test: the attached body has to be right as soon as the hierarchy or a
    // component changes.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* body = carrier->AddComponent<Rigidbody2D>();
    shape->transform().SetParent(&carrier->transform(), true);
    EXPECT_EQ(collider->attachedRigidbody(), body) << "put under a body";

    auto* own = shape->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), own) << "the nearest body carries it";
    // A disabled body still hides the one above it. The collider goes to no body rather than on to
    // the carrier's.
    own->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "a disabled nearest body carries nothing";

    platform::Destroy(own);
    // Destroy is completed by a frame, and only then does the carrier's body take over.
    engine.Frames(1);
    EXPECT_EQ(collider->attachedRigidbody(), body) << "the nearest body removed";
    shape->transform().SetParent(nullptr, true);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "taken out from under the body";
    Clear({carrier, shape});
}

TEST_F(PhysicsTest, FixedStepsOfTwoHundredthsFollowScaledFrameTime) {
    struct Case {
        const char* name;
        double frameSeconds;
        int frames;
        int mostPerFrame;
        int steps;
    };
    // The first three rows add up to one second, so to 50 steps of 0.02 s, however it is cut. A
    // frame of 1/60 s is shorter than a step and makes at most one. A frame of 0.05 s is 2.5
    // steps, so the left-over half is carried on and frames make two or three.
    const Case rows[] = {
        {"60 frames a second", 1.0 / 60, 60, 1, 50},
        {"30 frames a second", 1.0 / 30, 30, 2, 50},
        {"long frames", 0.05, 20, 3, 50},
        {"paused", 0, 60, 0, 0},
    };
    float y = 0;
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        y += 10;
        // Gliding at one unit per second, the body moves 0.02 units a step.
        GameObject* glider = Walker("glider", {0, y});
        glider->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
        const auto stepsSoFar = [&] {
            // Turns the distance glided back into a number of steps. Rounding to the nearest
            // absorbs the float error that builds up over many small moves, where cutting off
            // could lose a step.
            return int(std::lround(glider->transform().position().x / 0.02f));
        };
        for (int frame = 0; frame < row.frames; ++frame) {
            const int before = stepsSoFar();
            physics.Advance(row.frameSeconds);
            // Checked after each frame, so that a world which saved its steps up and ran them in
            // one go would fail even with the right total.
            EXPECT_LE(stepsSoFar() - before, row.mostPerFrame);
        }
        EXPECT_EQ(stepsSoFar(), row.steps);
        Clear({glider});
    }
}

}  // namespace
