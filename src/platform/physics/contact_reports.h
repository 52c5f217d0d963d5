#pragma once
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/vector.h"
#include "platform/core/ref.h"

namespace platform {

class Collider2D;
class Component;

/// Keeps which colliders touch, from Box2D's begin and end of contact, and tells their objects.
/// During a step it only counts; the reports go out after it, so no game code runs inside
/// Box2D. A pair that stops and starts touching before the reports (a fixture built again, a body
/// that changed its type) reads as still touching.
class ContactReports final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// After a step, in this order: triggers entered, stayed in and left, then solid colliders
    /// that touched; within each, pairs in the order their colliders entered the world.
    void ReportStep();
    /// `collider` left the world: the triggers it touched report their exit now, while both
    /// colliders still live.
    void ReportLeaving(const Collider2D& collider);

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

    /// One collider of a pair, with its body's velocity when a solid pair met.
    struct Side {
        Ref<Collider2D> collider;
        Vector2 velocity;
    };
    /// Two colliders that touch, the earlier one to enter the world first.
    struct Touch {
        Side first;
        Side second;
        std::vector<Vector2> points;  ///< where a solid pair met, in world space
    };
    struct PairKey {
        uint64_t first = 0;
        uint64_t second = 0;
        bool trigger = false;
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct Pair {
        Touch touch;
        int contacts = 0;          ///< Box2D contacts touching now
        bool wasTouching = false;  ///< touching at the last reports
    };
    struct Report {
        Kind kind;
        Touch touch;
    };

    static PairKey KeyOf(b2Contact& contact);
    static Touch TouchOf(b2Contact& contact);
    /// What a pair reports after a step, from whether it touched at the last reports and now.
    static std::optional<Kind> KindAfterStep(bool trigger, bool wasTouching, bool touching);
    static void Call(Component& receiver, const Report& report, const Side& self,
                     const Side& other);
    /// Whether a component of `self`'s object would hear a report of this kind.
    static bool Heard(Kind kind, const Side& self);

    /// Puts `reports` after those already on their way, so a report sent by a handler of
    /// another never overtakes it; leaves `reports` empty.
    void Queue(std::vector<Report>& reports);
    /// Delivers the reports on their way, unless a delivery further up does it.
    void DeliverQueued();
    void Deliver(const Report& report);
    void Tell(const Report& report, const Side& self, const Side& other);

    std::map<PairKey, Pair> pairs_;
    std::deque<Report> outgoing_;
    bool delivering_ = false;
    /// The components a report goes to, kept between reports to save allocating it each time.
    std::vector<Ref<Component>> receivers_;
    /// A step's reports by kind, kept between steps for the same reason.
    std::array<std::vector<Report>, static_cast<size_t>(Kind::CollisionEnter) + 1> stepReports_;
};

}  // namespace platform
