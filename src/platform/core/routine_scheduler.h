#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/coroutine.h"

namespace platform {

class Clock;
class Component;

/// Runs the timed routines and delayed calls of every component, once per frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine, runs it to its first wait and keeps it until it finishes.
    RoutineHandle Start(Component& owner, Coroutine::Handle routine);
    void Stop(RoutineHandle handle);
    /// Stops every routine of the component (its object went inactive or is being removed).
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void Invoke(Component& owner, std::string name, double delay, std::function<void()> call);
    /// Drops the delayed calls of a component that is being removed.
    void DropCalls(const Component& owner);

    /// Resumes the routines whose waits have ended and makes the delayed calls that are due.
    void Tick();

    /// Unscaled seconds from now before any routine resumes or delayed call comes: 0 when a
    /// routine waits for the next frame or for a condition, which may hold at any frame.
    double QuietSeconds() const;
    /// Routines started, resumed or stopped and calls asked for or made so far: the count
    /// stays put while only time passes.
    uint64_t actions() const { return actions_; }

private:
    struct Routine {
        RoutineHandle handle;
        Component* owner = nullptr;
        Coroutine::Handle frame;
        bool stopped = false;
        bool finished = false;
        ~Routine() {
            if (frame) frame.destroy();
        }
    };
    struct DelayedCall {
        const Component* owner = nullptr;
        std::string name;  ///< for the developer's eyes in a debugger
        double due = 0;
        int64_t frame = 0;  ///< a call never comes in the frame that asked for it
        std::function<void()> call;
        bool done = false;
    };

    bool WaitIsOver(const Routine& routine) const;
    void Resume(Routine& routine);
    void RemoveFinished();

    const Clock& clock_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Routine>> routines_;
    std::vector<DelayedCall> calls_;
    /// Routines being resumed, nested when one awaits a child: none is freed while any runs.
    int resuming_ = 0;
    bool ticking_ = false;  ///< stopped routines are freed after the tick, not during it
    uint64_t actions_ = 0;
};

}  // namespace platform
