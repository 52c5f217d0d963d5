// How long the engine stays quiet (nothing due but time passing), which the validator's joined
// frames rely on, and what counts as its activity.

#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::Coroutine;
using platform::GameObject;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Always has a resume due on the next frame, so the engine is never quiet while it runs.
Coroutine EveryFrame() {
    for (;;) co_await platform::NextFrame();
}

Coroutine Sleep(double seconds) {
    co_await platform::WaitForSeconds(seconds);
}

// The condition never holds, but the engine has to ask it on each frame, so the quiet time is 0
// and not infinite.
Coroutine Never() {
    co_await platform::WaitUntil([] { return false; });
}

class QuietFrames : public testing::Test {
protected:
    Component* NewOwner() { return GameObject::Create("owner")->AddComponent<Component>(); }

    testing_support::EngineFixture world;
};

TEST_F(QuietFrames, LastUntilTheNextThingDue) {
    struct Case {
        const char* name;
        void (*arrange)(Component&);
        double quiet;  ///< after one frame
    };
    // One frame has already passed when the quiet time is read, so a wait of 0.5 seconds has 0.5 -
    // 1/60, about 0.483, left.
    const Case rows[] = {
        {"nothing", [](Component&) {}, kNever},
        {"a timed wait", [](Component& c) { c.StartCoroutine(Sleep(0.5)); }, 0.5 - kFrame},
        {"a delayed call", [](Component& c) { c.Invoke("Ping", 0.25f, [] {}); }, 0.25 - kFrame},
        {"a timed destroy", [](Component& c) { platform::Destroy(&c.gameObject(), 0.75f); },
         0.75 - kFrame},
        {"a tween",
         [](Component& c) {
             platform::Tween::Scale(c.transform(), {2, 2, 2}, 0.4f);
         },
         0.4 - kFrame},
        {"a wait for the next frame", [](Component& c) { c.StartCoroutine(EveryFrame()); }, 0},
        {"a wait for a condition", [](Component& c) { c.StartCoroutine(Never()); }, 0},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets an engine of its own; otherwise the wait left over from one row could be
        // the next thing due in another.
        testing_support::EngineFixture fresh;
        Component* owner = NewOwner();
        row.arrange(*owner);
        EXPECT_EQ(fresh.engine.QuietSeconds(), 0) << "the owner has not started yet";
        fresh.Frames(1);
        const double quiet = fresh.engine.QuietSeconds();
        // Infinity needs an exact comparison, because infinity minus infinity is not a number and
        // would fit no tolerance.
        if (row.quiet == kNever)
            EXPECT_EQ(quiet, kNever);
        else
            EXPECT_NEAR(quiet, row.quiet, 1e-6);  // the float seconds a tween or call keeps
    }
}

TEST_F(QuietFrames, AFrameThatOnlyLetsTimePassLeavesTheActivityAlone) {
    Component* owner = NewOwner();
    owner->StartCoroutine(Sleep(0.5));
    world.Frames(1);
    const uint64_t settled = world.engine.Activity();
    // About 0.483 seconds of the wait are left here. This step leaves about 0.233, so nothing
    // resumes, and the second step of 0.25 passes the end. The activity count is only compared for
    // change; its value carries no meaning in this test.
    world.engine.RunFrame(0.25);
    EXPECT_EQ(world.engine.Activity(), settled);
    world.engine.RunFrame(0.25);
    EXPECT_NE(world.engine.Activity(), settled) << "the wait ended and the routine resumed";
}

}  // namespace
