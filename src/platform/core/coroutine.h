#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Component;

/// Identifies a running routine, for StopCoroutine. Zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// What a suspended routine waits for before it is resumed.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0;                 ///< ScaledTime / UnscaledTime: the clock value to reach
    std::function<bool()> condition;  ///< Condition: resume once it answers true
    RoutineHandle routine;            ///< Routine: resume once that routine has finished
};

/// A timed routine: a member function returning Coroutine that co_awaits the waits below.
/// It does nothing until a component starts it (Component::StartCoroutine), which owns it.
///
///   Coroutine LoadScene(std::string name) {   // take parameters by value
///       co_await NextFrame();
///       co_await WaitForSeconds(0.5f);
///   }
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        RoutineWait wait;
        int64_t suspendedFrame = 0;  ///< a wait never ends in the frame it began
        Component* owner = nullptr;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the routine's frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    /// `co_await Child()` inside a routine runs the child as a routine of the same owner and
    /// resumes the parent once the child has finished.
    struct ChildAwaiter {
        Handle child;
        RoutineHandle started;
        bool await_ready() const { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), {}}; }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Base of the waits: records what the routine waits for, stamped with the current frame.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const { return false; }
    void await_suspend(Coroutine::Handle routine);
    void await_resume() const {}
};

/// Resume on the next frame.
struct NextFrame : RoutineAwaiter {
    NextFrame() { wait.kind = RoutineWait::Kind::NextFrame; }
};

/// Resume once `seconds` of scaled game time have passed (a time scale of 0 holds it).
struct WaitForSeconds : RoutineAwaiter {
    explicit WaitForSeconds(double seconds);
};

/// Resume once `seconds` of unscaled time have passed, whatever the time scale.
struct WaitForSecondsRealtime : RoutineAwaiter {
    explicit WaitForSecondsRealtime(double seconds);
};

/// Resume on the first frame on which `condition` answers true. A condition that holds shared
/// state (a shared_ptr) goes in a named WaitUntil: GCC 12 destroys a temporary of a co_await
/// expression twice.
struct WaitUntil : RoutineAwaiter {
    explicit WaitUntil(std::function<bool()> condition) {
        wait.kind = RoutineWait::Kind::Condition;
        wait.condition = std::move(condition);
    }
};

}  // namespace platform
