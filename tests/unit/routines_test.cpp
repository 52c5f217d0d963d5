// Timed routines and delayed calls: when they resume, what stops them and what does not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::Coroutine;
using platform::Destroy;
using platform::GameObject;
using platform::NextFrame;
using platform::Object;
using platform::Ref;
using platform::RoutineHandle;
using platform::Time;
using Log = std::vector<std::string>;

/// The component whose routines are under test; `onUpdate` runs once, in its next Update.
class Owner : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The function is taken out before it is called, so a callback that sets `onUpdate` again
        // has its new function kept for the following Update.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// The count is 1 as soon as the routine is started and grows by one with each resume. The counter
// is held by reference across frames, so it has to outlive the last resume.
Coroutine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

// The wait type is a parameter so that game time and real time go through the same body.
template <class Wait>
Coroutine After(double seconds, bool& done) {
    co_await Wait(seconds);
    done = true;
}

// Holds the flag by reference, so a test can change it between frames and the waiting routine sees
// the change.
Coroutine Until(const bool& ready, bool& done) {
    co_await platform::WaitUntil([&ready] { return ready; });
    done = true;
}

// With 0 frames it never suspends and ends inside the call that started it.
Coroutine Child(Log& log, int frames) {
    log.push_back("child starts");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back("child ends");
}

Coroutine Parent(Log& log, int childFrames) {
    log.push_back("parent starts");
    co_await Child(log, childFrames);
    log.push_back("parent goes on");
}

class Routines : public testing::Test {
protected:
    Owner* NewOwner() { return GameObject::Create("owner")->AddComponent<Owner>(); }
    void Frames(int count) { world.Frames(count); }

    testing_support::EngineFixture world;
    // Declared after `world` because members are built in that order and the owner's object needs
    // a running engine.
    Owner* owner = NewOwner();
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndResumeOnTheNextFrame) {
    int startedBetweenFrames = 0;
    int startedInUpdate = 0;
    owner->StartCoroutine(CountFrames(startedBetweenFrames));
    EXPECT_EQ(startedBetweenFrames, 1);
    // Starts the routine from inside a frame. It takes its first step there, reaching 1, and must
    // wait for the following frame to reach 2, while the one started earlier is already at 2.
    owner->onUpdate = [&] { owner->StartCoroutine(CountFrames(startedInUpdate)); };

    Frames(1);
    EXPECT_EQ(startedBetweenFrames, 2);
    EXPECT_EQ(startedInUpdate, 1) << "never resumed in the frame that started it";
    Frames(1);
    EXPECT_EQ(startedBetweenFrames, 3);
    EXPECT_EQ(startedInUpdate, 2);
}

TEST_F(Routines, TimedWaitsEndOnTheFrameTheirTimeIsUp) {
    struct Case {
        const char* name;
        Coroutine (*routine)(double, bool&);
        float timeScale;
        int frames;
    };
    // Half a second is 30 frames at 60 a second. At half speed each frame adds only 1/120 of a
    // second of game time, which makes 60 frames, while real time still needs 30 at any scale.
    const Case rows[] = {
        {"game time", &After<platform::WaitForSeconds>, 1, 30},
        {"game time at half speed", &After<platform::WaitForSeconds>, 0.5f, 60},
        {"real time at half speed", &After<platform::WaitForSecondsRealtime>, 0.5f, 30},
        {"real time while paused", &After<platform::WaitForSecondsRealtime>, 0, 30},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        Time::SetTimeScale(row.timeScale);
        bool done = false;
        owner->StartCoroutine(row.routine(0.5, done));
        // Stopping one frame short pins the exact frame, since a wait that ended early would show
        // here.
        Frames(row.frames - 1);
        EXPECT_FALSE(done);
        Frames(1);
        EXPECT_TRUE(done);
        // `done` ends with this pass of the loop, so no routine that refers to it may stay alive.
        owner->StopAllCoroutines();
    }
}

TEST_F(Routines, ATimeScaleOfZeroHoldsGameTimeWaits) {
    Time::SetTimeScale(0);
    bool done = false;
    owner->StartCoroutine(After<platform::WaitForSeconds>(0.5, done));
    // No game time passes in these 120 frames, so the wait still needs its full 30 frames once the
    // scale is back at 1: 29 are not enough and the next one ends it.
    Frames(120);
    EXPECT_FALSE(done);

    Time::SetTimeScale(1);
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
    bool ready = false;
    bool done = false;
    owner->StartCoroutine(Until(ready, done));
    Frames(5);
    EXPECT_FALSE(done);

    ready = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, AParentWaitsForTheChildItAwaits) {
    Log quick;
    owner->StartCoroutine(Parent(quick, 0));
    EXPECT_EQ(quick, (Log{"parent starts", "child starts", "child ends", "parent goes on"}))
        << "a child that never waits lets its parent carry on at once";

    Log slow;
    // The child waits three times, so after two frames it is still at its third wait. The third
    // frame ends it and lets the parent go on.
    owner->StartCoroutine(Parent(slow, 3));
    Frames(2);
    EXPECT_EQ(slow, (Log{"parent starts", "child starts"}));
    Frames(2);
    EXPECT_EQ(slow, (Log{"parent starts", "child starts", "child ends", "parent goes on"}));
}

TEST_F(Routines, StopCoroutineEndsOneRoutineAndStopAllCoroutinesEveryRoutineOfTheOwner) {
    int first = 0;
    int second = 0;
    int neighbours = 0;
    Log nested;
    const RoutineHandle firstHandle = owner->StartCoroutine(CountFrames(first));
    owner->StartCoroutine(CountFrames(second));
    owner->StartCoroutine(Parent(nested, 3));
    // A second component on the same object, to show that stopping goes by component and not by
    // object. Its count ends at 7: one step at the start, then one for each of the 1 + 5 frames.
    owner->gameObject().AddComponent<Owner>()->StartCoroutine(CountFrames(neighbours));

    owner->StopCoroutine(firstHandle);
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    owner->StopAllCoroutines();
    Frames(5);
    EXPECT_EQ(second, 2);
    // Stopping the parent's routine also ends the child it was waiting for, which would otherwise
    // have logged its end within these five frames.
    EXPECT_EQ(nested, (Log{"parent starts", "child starts"}));
    EXPECT_EQ(neighbours, 7) << "another component's routines run on";
}

using Act = void (*)(Component&);

/// Acts on its owner between two steps. The act takes effect at the next wait: a third step
/// means it did not end the routine.
Coroutine Acting(Component& self, Act act, int& steps) {
    ++steps;
    act(self);
    ++steps;
    co_await NextFrame();
    ++steps;
}

// With 0 frames first the act happens inside StartCoroutine itself, with 1 it happens during a
// later frame. The extra step after the child would show a parent that went on although the child
// had been ended.
Coroutine ActingAsChild(Component& self, Act act, int& steps, int framesFirst) {
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame();
    co_await Acting(self, act, steps);
    ++steps;
}

TEST_F(Routines, ARoutineCanEndItselfThroughItsOwner) {
    struct Ending {
        const char* name;
        Act act;
    };
    const Ending endings[] = {
        {"stops its owner's routines", [](Component& self) { self.StopAllCoroutines(); }},
        {"deactivates its object", [](Component& self) { self.gameObject().SetActive(false); }},
    };
    struct Launch {
        const char* name;
        Coroutine (*routine)(Component&, Act, int&);
    };
    const Launch launches[] = {
        {"on its own", &Acting},
        {"as a child, at once",
         [](Component& self, Act act, int& steps) { return ActingAsChild(self, act, steps, 0); }},
        {"as a child, a frame later",
         [](Component& self, Act act, int& steps) { return ActingAsChild(self, act, steps, 1); }},
    };
    for (const Ending& ending : endings) {
        for (const Launch& start : launches) {
            SCOPED_TRACE(std::string(start.name) + ", " + ending.name);
            Owner* self = NewOwner();
            int steps = 0;
            self->StartCoroutine(start.routine(*self, ending.act, steps));
            Frames(3);
            // Both steps around the act have run, and neither the step after the wait nor the
            // parent's own has.
            EXPECT_EQ(steps, 2);
            // Matters for the ending that deactivates the object: making it active again must not
            // revive the routine.
            self->gameObject().SetActive(true);
            Frames(2);
            EXPECT_EQ(steps, 2) << "a stopped routine does not come back";
        }
    }
}

// The first step runs inside StartCoroutine and the second during the next frame, so Destroy is
// called in the middle of a frame, while other routines of the owner may still have to run.
Coroutine DestroyingOnTheSecondStep(Object& target, int& steps) {
    for (;;) {
        if (++steps == 2) Destroy(&target);
        co_await NextFrame();
    }
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame) {
    struct Case {
        const char* name;
        Object& (*target)(Owner&);
    };
    const Case rows[] = {
        {"its object", [](Owner& self) -> Object& { return self.gameObject(); }},
        {"its component", [](Owner& self) -> Object& { return self; }},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        Owner* self = NewOwner();
        // The reference turns empty once the component is destroyed, whereas the plain pointer
        // must not be used after that.
        const Ref<Owner> selfRef = self;
        int steps = 0;
        int sibling = 0;
        self->StartCoroutine(DestroyingOnTheSecondStep(row.target(*self), steps));
        self->StartCoroutine(CountFrames(sibling));
        Frames(1);
        EXPECT_EQ(sibling, 2) << "the rest of the frame still runs";
        // Neither count moves in these frames: both stay at the 2 reached in the frame that called
        // Destroy.
        Frames(3);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(sibling, 2);
        EXPECT_FALSE(selfRef);
    }
}

TEST_F(Routines, ARoutineOfADeactivatedChildIsStoppedForGood) {
    GameObject* child = GameObject::Create("child", &owner->transform());
    int parentSteps = 0;
    int childSteps = 0;
    owner->StartCoroutine(CountFrames(parentSteps));
    child->AddComponent<Owner>()->StartCoroutine(CountFrames(childSteps));

    // Only the parent is switched off, yet the child's routine has to stop with it. Both counts
    // stay at the 1 from their start, even after the parent is active again.
    owner->gameObject().SetActive(false);
    Frames(2);
    owner->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(parentSteps, 1);
    EXPECT_EQ(childSteps, 1);
}

TEST_F(Routines, DelayedCallsFireOnceAndOnlyTheOwnersRemovalDropsThem) {
    struct Case {
        const char* name;
        void (*happen)(Owner&);
        int calls;
    };
    // Delayed calls differ from routines here: deactivating the object or stopping its routines
    // leaves the call in place, and only destroying the object or the component cancels it.
    const Case rows[] = {
        {"nothing", [](Owner&) {}, 1},
        {"object deactivated", [](Owner& self) { self.gameObject().SetActive(false); }, 1},
        {"routines stopped", [](Owner& self) { self.StopAllCoroutines(); }, 1},
        {"component disabled", [](Owner& self) { self.SetEnabled(false); }, 1},
        {"object destroyed", [](Owner& self) { Destroy(&self.gameObject()); }, 0},
        {"component destroyed", [](Owner& self) { Destroy(&self); }, 0},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        Owner* self = NewOwner();
        int calls = 0;
        self->Invoke("Ping", 0.5f, [&calls] { ++calls; });
        row.happen(*self);
        // The call is due after 0.5 seconds, which is the 30th frame, so 29 frames must not fire
        // it. The 30 frames at the end would reveal a call that repeats.
        Frames(29);
        EXPECT_EQ(calls, 0);
        Frames(1);
        EXPECT_EQ(calls, row.calls);
        Frames(30);
        EXPECT_EQ(calls, row.calls);
    }
}

}  // namespace
