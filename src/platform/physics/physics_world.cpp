#include "platform/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/box2d_conversions.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_reports.h"
#include "platform/physics/rigidbody_2d.h"

namespace platform {
namespace {

PhysicsWorld* current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType TypeOf(RigidbodyType2D type) {
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return kTypes[static_cast<int>(type)];
}

/// Gives a dynamic body `mass` whatever the area of its fixtures, keeping its balance.
void FitMass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass == mass) return;
    // Box2D gives a dynamic body without area a mass of 1, so it is never 0 here.
    data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : reports_(std::make_unique<ContactReports>()),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(reports_.get());
    // Transforms move bodies behind Box2D's back; a sleeping body would miss the contacts.
    world_->SetAllowSleeping(false);
    const b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->fixture_ = nullptr;
    }
    for (Rigidbody2D* rigidbody : rigidbodies_) {
        rigidbody->world_ = nullptr;
        rigidbody->body_ = nullptr;
    }
    if (current == this) current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return *current;
}

bool PhysicsWorld::HasCurrent() {
    return current != nullptr;
}

void PhysicsWorld::SetCurrent(PhysicsWorld* world) {
    current = world;
}

void PhysicsWorld::Advance(double frameSeconds) {
    // The float step lies a little below 0.02 s, so frame times that add up to whole steps (six
    // frames of 1/60 s make five) run them all despite rounding.
    unsteppedSeconds_ += frameSeconds;
    while (unsteppedSeconds_ >= Time::fixedDeltaTime) {
        unsteppedSeconds_ -= Time::fixedDeltaTime;
        Step();
    }
}

void PhysicsWorld::Step() {
    SyncTransforms();
    // Once a step has settled a world in which nothing moves, appears or leaves, another step
    // finds the same contacts and moves nothing: it is skipped, and its reports still go out.
    // (The settling step is needed: contacts found at the end of a step begin in the next.)
    stillSteps_ = changed_ || AnyBodyMoves() ? 0 : stillSteps_ + 1;
    changed_ = false;
    if (stillSteps_ < 2)
        world_->Step(Time::fixedDeltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rigidbody : rigidbodies_) WriteBack(*rigidbody);
    reports_->ReportStep();
}

const b2World& PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* rigidbody : rigidbodies_) Prepare(*rigidbody);
    // The carriers, the transforms and the shapes are as they were at the last refit: so is
    // every fixture.
    const FitInputs inputs{Transform::ChangesEverywhere(), GameObject::HierarchyVersion(),
                           Collider2D::ShapeChangesEverywhere(), entries_};
    if (inputs != fittedFor_) {
        for (Collider2D* collider : colliders_) Refit(*collider);
        fittedFor_ = inputs;
    }
    for (Rigidbody2D* rigidbody : rigidbodies_) FitMass(*rigidbody->body_, rigidbody->mass_);
    return *world_;
}

void PhysicsWorld::Add(Collider2D& collider) {
    ++entries_;
    collider.world_ = this;
    collider.serial_ = nextSerial_++;
    collider.built_ = {};
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    ++entries_;
    changed_ = true;
    DestroyFixture(collider);
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
    reports_->ReportLeaving(collider);
}

void PhysicsWorld::Add(Rigidbody2D& rigidbody) {
    ++entries_;
    rigidbody.world_ = this;
    rigidbodies_.push_back(&rigidbody);
}

void PhysicsWorld::Remove(Rigidbody2D& rigidbody) {
    ++entries_;
    changed_ = true;
    std::erase(rigidbodies_, &rigidbody);
    rigidbody.world_ = nullptr;
    b2Body* body = std::exchange(rigidbody.body_, nullptr);
    if (!body) return;
    rigidbody.velocity_ = FromB2(body->GetLinearVelocity());
    // Its colliders stand still from the next step on, unless they leave first.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Collider2D& collider = ColliderOf(*fixture);
        collider.fixture_ = nullptr;
        collider.built_ = {};
    }
    world_->DestroyBody(body);
}

void PhysicsWorld::Prepare(Rigidbody2D& rigidbody) {
    if (!rigidbody.body_) {
        b2BodyDef made;
        made.type = TypeOf(rigidbody.bodyType_);
        made.linearVelocity = ToB2(rigidbody.velocity_);
        rigidbody.body_ = world_->CreateBody(&made);
        rigidbody.matched_.reset();
    }
    b2Body& body = *rigidbody.body_;
    if (body.GetType() != TypeOf(rigidbody.bodyType_)) {
        body.SetType(TypeOf(rigidbody.bodyType_));
        changed_ = true;
    }
    if (body.IsEnabled() != rigidbody.simulated_) {
        body.SetEnabled(rigidbody.simulated_);
        changed_ = true;
    }
    body.SetGravityScale(rigidbody.gravityScale_);
    // Only a transform moved since the body last matched it teleports the body.
    const auto pose = Rigidbody2D::Pose::Of(rigidbody.transform());
    if (pose == rigidbody.matched_) return;
    body.SetTransform(ToB2(pose.position), Radians(pose.degrees));
    changed_ = true;
    rigidbody.matched_ = pose;
}

void PhysicsWorld::Refit(Collider2D& collider) {
    Rigidbody2D* host = HostOf(collider);
    b2Body& body = host ? *host->body_ : *ground_;
    const Collider2D::Stamp stamp{&body, collider.transform().ChainChanges(),
                                  GameObject::HierarchyVersion(), collider.version_};
    // Working the placement out walks and turns every transform above: skip it when none moved.
    if (stamp == collider.built_.stamp) return;
    const Collider2D::Build wanted{&body,
                                   collider.PlacementUnder(host ? &host->transform() : nullptr),
                                   collider.version_, stamp};
    if (wanted.SameFixture(collider.built_)) {
        collider.built_.stamp = stamp;
        return;
    }
    changed_ = true;
    DestroyFixture(collider);
    collider.built_ = wanted;
    const std::unique_ptr<b2Shape> shape = collider.MakeShape(wanted.placement);
    if (!shape) return;
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = 1;  // a rigidbody's mass is fitted over it
    fixture.isSensor = collider.isTrigger_;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = body.CreateFixture(&fixture);
}

void PhysicsWorld::WriteBack(Rigidbody2D& rigidbody) {
    const b2Body& body = *rigidbody.body_;
    // Box2D keeps the very values it was given, so a body the step left alone compares equal.
    const Rigidbody2D::Pose& matched = *rigidbody.matched_;
    if (body.GetPosition() == ToB2(matched.position) && body.GetAngle() == Radians(matched.degrees))
        return;
    Transform& transform = rigidbody.transform();
    const b2Vec2 position = body.GetPosition();
    transform.SetPosition({position.x, position.y, transform.position().z});
    Vector3 euler = transform.localEulerAngles();
    euler.z = Degrees(body.GetAngle()) - (transform.parent() ? transform.parent()->eulerZ() : 0);
    transform.SetLocalEulerAngles(euler);
    rigidbody.matched_ = Rigidbody2D::Pose::Of(transform);
}

bool PhysicsWorld::AnyBodyMoves() const {
    const bool gravity = world_->GetGravity() != b2Vec2_zero;
    return std::ranges::any_of(rigidbodies_, [&](const Rigidbody2D* rigidbody) {
        const b2Body& body = *rigidbody->body_;
        if (!body.IsEnabled() || body.GetType() == b2_staticBody) return false;
        const bool falls =
            gravity && body.GetType() == b2_dynamicBody && body.GetGravityScale() != 0;
        return falls || body.GetLinearVelocity() != b2Vec2_zero || body.GetAngularVelocity() != 0;
    });
}

Rigidbody2D* PhysicsWorld::HostOf(const Collider2D& collider) const {
    Rigidbody2D* host = collider.attachedRigidbody();
    return host && host->world_ == this ? host : nullptr;
}

void PhysicsWorld::DestroyFixture(Collider2D& collider) {
    if (!collider.fixture_) return;
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
}

}  // namespace platform
