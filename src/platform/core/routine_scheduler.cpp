/*
 * Runs coroutines and delayed calls against the engine's clock. A coroutine runs until it awaits;
 * the awaiter leaves the wait and the current frame number in its promise, and Tick resumes it in
 * a later frame once WaitIsOver agrees. Stopping only marks a routine, and RemoveFinished destroys
 * it when no tick or resume is under way. Delayed calls sit in a list of their own and are made
 * after the routines.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace platform {

// Clocks advance by sums of 1/60 s; a wait that ends "now" must not miss by a rounding error.
constexpr double kTimeTolerance = 1e-6;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Coroutine::Handle frame) {
    auto routine = std::make_unique<Routine>();
    routine->handle = RoutineHandle{nextId_++};
    routine->owner = &owner;
    routine->frame = frame;
    frame.promise().owner = &owner;
    Routine& started = *routine;
    ++actions_;
    // Stored before it first runs, so a Stop or StopAll made from inside it finds it. The list
    // holds pointers, so `started` stays valid when a nested Start grows the vector.
    routines_.push_back(std::move(routine));
    Resume(started);
    return started.handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    ++actions_;
    for (auto& routine : routines_)
        if (routine->handle == handle) routine->stopped = true;
    RemoveFinished();
}

// Leaves the component's delayed calls in place; those go through DropCalls.
void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& routine : routines_) {
        if (routine->owner != &owner || routine->stopped) continue;
        routine->stopped = true;
        ++actions_;
    }
    RemoveFinished();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& routine) {
        return routine->handle == handle && !routine->stopped && !routine->finished;
    });
}

void RoutineScheduler::Invoke(Component& owner, std::string name, double delay,
                              std::function<void()> call) {
    ++actions_;
    calls_.push_back(
        {&owner, std::move(name), clock_.time() + delay, clock_.lastBegunFrame(), std::move(call)});
}

void RoutineScheduler::DropCalls(const Component& owner) {
    std::erase_if(calls_, [&](const DelayedCall& call) { return call.owner == &owner; });
}

void RoutineScheduler::Tick() {
    // Routines and calls added while ticking wait for the next frame.
    ticking_ = true;
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount; ++i) {
        Routine& routine = *routines_[i];
        if (routine.stopped || routine.finished || !WaitIsOver(routine)) continue;
        try {
            Resume(routine);
        } catch (...) {
            // Left set, this flag would keep RemoveFinished from freeing anything until another
            // tick ended normally.
            ticking_ = false;
            throw;
        }
    }
    ticking_ = false;
    RemoveFinished();

    const size_t callCount = calls_.size();
    // A call may lead to DropCalls, which shortens the list, hence the second bound.
    for (size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        // A call asked for in frame 7 with delay 0 is already due, yet comes in frame 8 at the
        // earliest.
        if (calls_[i].done || calls_[i].frame >= clock_.lastBegunFrame()) continue;
        if (calls_[i].due > clock_.time() + kTimeTolerance) continue;
        // Marked before the call is made, since the entry may have moved or gone by the time it
        // returns.
        calls_[i].done = true;
        ++actions_;
        auto call = std::move(calls_[i].call);  // the call may add calls and move the vector
        call();
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.done; });
}

bool RoutineScheduler::WaitIsOver(const Routine& routine) const {
    const auto& promise = routine.frame.promise();
    // A routine that suspended in this frame waits for a later one, even if its time or condition
    // is already met.
    if (promise.suspendedFrame >= clock_.lastBegunFrame()) return false;
    const RoutineWait& wait = promise.wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledTime:
            // With the clock at 0.9999999 and `until` at 1.0, the sum is 1.0000009 and the wait
            // ends now, not a frame late.
            return clock_.time() + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::UnscaledTime:
            return clock_.unscaledTime() + kTimeTolerance >= wait.until;
        case RoutineWait::Kind::Condition:
            return wait.condition();
        case RoutineWait::Kind::Routine:
            // A stopped or already freed child counts as over too. An awaited child stands behind
            // its parent in the list, so when it finishes during a tick the parent goes on in the
            // next one.
            return !IsRunning(wait.routine);
    }
    return true;
}

double RoutineScheduler::QuietSeconds() const {
    // Stays infinite when no routine or call sets a limit.
    double quiet = std::numeric_limits<double>::infinity();
    for (const auto& routine : routines_) {
        if (routine->stopped || routine->finished) continue;
        const RoutineWait& wait = routine->frame.promise().wait;
        switch (wait.kind) {
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::Condition:
                return 0;
            case RoutineWait::Kind::ScaledTime:
                quiet = std::min(quiet, clock_.UnscaledSecondsUntil(wait.until));
                break;
            case RoutineWait::Kind::UnscaledTime:
                quiet = std::min(quiet, wait.until - clock_.unscaledTime());
                break;
            case RoutineWait::Kind::Routine:
                break;  // the routine it waits for has a wait of its own
        }
    }
    for (const DelayedCall& call : calls_)
        if (!call.done) quiet = std::min(quiet, clock_.UnscaledSecondsUntil(call.due));
    // An overdue wait gives a negative number, which is reported as 0.
    return std::max(quiet, 0.0);
}

// The count, not a flag, is needed because a routine that awaits a child resumes it inside its own
// resume. A routine that throws is marked finished, so it is never resumed again and can be
// removed.
void RoutineScheduler::Resume(Routine& routine) {
    ++actions_;
    ++resuming_;
    try {
        routine.frame.resume();
    } catch (...) {
        --resuming_;
        routine.finished = true;
        throw;
    }
    --resuming_;
    if (routine.frame.done()) routine.finished = true;
}

void RoutineScheduler::RemoveFinished() {
    // Destroying a coroutine frame that is still executing is undefined behaviour, and Tick holds
    // references into the list. Marked routines stay until a later call gets past this check.
    if (ticking_ || resuming_ > 0) return;
    std::erase_if(routines_,
                  [](const auto& routine) { return routine->stopped || routine->finished; });
}

bool Coroutine::ChildAwaiter::await_suspend(Handle parent) {
    Component* owner = parent.promise().owner;
    RoutineScheduler& scheduler = Engine::Current().scheduler();
    // Runs the child to its first wait within the parent's resume; the nesting count keeps the
    // child's frame alive for the done() check below.
    started = scheduler.Start(*owner, child);
    // Finished at once: carry on. A child stopped at once may have stopped this routine too, so
    // that one waits like any other and the scheduler decides whether it resumes.
    if (child.done()) return false;
    RoutineWait& wait = parent.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = started;
    parent.promise().suspendedFrame = Engine::Current().clock().lastBegunFrame();
    return true;
}

void RoutineAwaiter::await_suspend(Coroutine::Handle routine) {
    routine.promise().wait = std::move(wait);
    routine.promise().suspendedFrame = Engine::Current().clock().lastBegunFrame();
}

WaitForSeconds::WaitForSeconds(double seconds) {
    wait.kind = RoutineWait::Kind::ScaledTime;
    // The deadline is fixed when the object is made, not when it is awaited: made at 10.0 for 2
    // seconds, it ends at 12.0 even if awaited at 11.0.
    wait.until = Engine::Current().clock().time() + seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) {
    wait.kind = RoutineWait::Kind::UnscaledTime;
    wait.until = Engine::Current().clock().unscaledTime() + seconds;
}

}  // namespace platform
