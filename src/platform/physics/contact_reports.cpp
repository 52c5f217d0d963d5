#include "platform/physics/contact_reports.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <iterator>

#include "platform/core/component.h"
#include "platform/physics/box2d_conversions.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"

namespace platform {
namespace {

/// Enabled, on an object that is active and not about to be destroyed. Components of an object
/// that is being deactivated are still enabled while their neighbours get their OnDisable.
bool Hears(const Component& component) {
    const GameObject& object = component.gameObject();
    return component.isActiveAndEnabled() && object.activeInHierarchy() &&
           !object.isPendingDestroy();
}

}  // namespace

void ContactReports::BeginContact(b2Contact* contact) {
    const auto [pair, added] = pairs_.try_emplace(KeyOf(*contact));
    if (added) pair->second.touch = TouchOf(*contact);
    ++pair->second.contacts;
}

void ContactReports::EndContact(b2Contact* contact) {
    // A pair forgotten as its collider left the world has nothing more to count.
    if (const auto pair = pairs_.find(KeyOf(*contact)); pair != pairs_.end())
        --pair->second.contacts;
}

void ContactReports::ReportStep() {
    for (auto at = pairs_.begin(); at != pairs_.end();) {
        Pair& pair = at->second;
        const bool touching = pair.contacts > 0;
        if (const auto kind = KindAfterStep(at->first.trigger, pair.wasTouching, touching))
            stepReports_[static_cast<size_t>(*kind)].push_back({*kind, pair.touch});
        pair.wasTouching = true;
        at = touching ? std::next(at) : pairs_.erase(at);
    }
    // The kinds in their order, and the pairs in theirs within each.
    for (std::vector<Report>& reports : stepReports_) Queue(reports);
    DeliverQueued();
}

void ContactReports::ReportLeaving(const Collider2D& collider) {
    std::vector<Report> exits;
    std::erase_if(pairs_, [&](const auto& entry) {
        const auto& [key, pair] = entry;
        if (key.first != collider.serial_ && key.second != collider.serial_) return false;
        if (key.trigger) exits.push_back({Kind::TriggerExit, pair.touch});
        return true;
    });
    Queue(exits);
    DeliverQueued();
}

ContactReports::PairKey ContactReports::KeyOf(b2Contact& contact) {
    const uint64_t a = ColliderOf(*contact.GetFixtureA()).serial_;
    const uint64_t b = ColliderOf(*contact.GetFixtureB()).serial_;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    return {std::min(a, b), std::max(a, b), trigger};
}

ContactReports::Touch ContactReports::TouchOf(b2Contact& contact) {
    b2Fixture* first = contact.GetFixtureA();
    b2Fixture* second = contact.GetFixtureB();
    if (ColliderOf(*first).serial_ > ColliderOf(*second).serial_) std::swap(first, second);
    const auto side = [](b2Fixture& fixture) {
        return Side{&ColliderOf(fixture), FromB2(fixture.GetBody()->GetLinearVelocity())};
    };
    Touch touch{side(*first), side(*second), {}};
    // A trigger pair has no manifold: no points.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
        touch.points.push_back(FromB2(manifold.points[i]));
    return touch;
}

std::optional<ContactReports::Kind> ContactReports::KindAfterStep(bool trigger, bool wasTouching,
                                                                  bool touching) {
    if (trigger && touching) return wasTouching ? Kind::TriggerStay : Kind::TriggerEnter;
    if (trigger && wasTouching) return Kind::TriggerExit;
    if (!trigger && touching && !wasTouching) return Kind::CollisionEnter;
    return std::nullopt;
}

void ContactReports::Queue(std::vector<Report>& reports) {
    std::ranges::move(reports, std::back_inserter(outgoing_));
    reports.clear();
}

void ContactReports::DeliverQueued() {
    if (delivering_) return;
    delivering_ = true;
    while (!outgoing_.empty()) {
        const Report report = std::move(outgoing_.front());
        outgoing_.pop_front();
        Deliver(report);
    }
    delivering_ = false;
}

void ContactReports::Deliver(const Report& report) {
    Tell(report, report.touch.first, report.touch.second);
    Tell(report, report.touch.second, report.touch.first);
}

void ContactReports::Tell(const Report& report, const Side& self, const Side& other) {
    if (!self.collider || !other.collider || !Heard(report.kind, self)) return;
    // Handlers may add components; they hear from the next report on. Their own reports wait
    // in `outgoing_`, so this list is not taken over while it is walked.
    receivers_.clear();
    for (const auto& component : self.collider->gameObject().components())
        receivers_.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers_) {
        // An earlier handler may have removed a collider, or hidden or doomed this receiver.
        if (!self.collider || !other.collider) break;
        Component* component = receiver.get();
        if (component && Hears(*component)) Call(*component, report, self, other);
    }
    receivers_.clear();
}

bool ContactReports::Heard(Kind kind, const Side& self) {
    // Most objects have no stay handler, and a trigger pair reports a stay every step.
    if (kind != Kind::TriggerStay) return true;
    return std::ranges::any_of(self.collider->gameObject().components(),
                               [](const auto& component) { return component->hearsStays_; });
}

void ContactReports::Call(Component& receiver, const Report& report, const Side& self,
                          const Side& other) {
    Collider2D& collider = *other.collider;
    switch (report.kind) {
        case Kind::TriggerEnter:
            return receiver.OnTriggerEnter2D(collider);
        case Kind::TriggerStay:
            return receiver.OnTriggerStay2D(collider);
        case Kind::TriggerExit:
            return receiver.OnTriggerExit2D(collider);
        case Kind::CollisionEnter:
            return receiver.OnCollisionEnter2D({&collider, &collider.gameObject(),
                                                report.touch.points,
                                                other.velocity - self.velocity});
    }
}

}  // namespace platform
