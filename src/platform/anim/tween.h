#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace platform {

class Clock;
class Transform;

/// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

/// A value moving toward a target over a time, on a named curve. A tween starts from the value
/// its target has when its delay ends, and is killed with its target.
///
///   Tween::Scale(button, {1, 1, 1}, 0.5f).SetEase(Ease::OutElastic).OnComplete(pulse);
class Tween {
public:
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `loops` rounds in all; −1 loops without end (and never completes).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> call);
    /// Stops where it is; the completion call is not made.
    void Kill();
    bool IsActive() const;

    static Tween Move(Transform& target, Vector3 to, float seconds);
    static Tween LocalMove(Transform& target, Vector3 to, float seconds);
    static Tween LocalMoveX(Transform& target, float to, float seconds);
    static Tween LocalMoveY(Transform& target, float to, float seconds);
    static Tween Scale(Transform& target, Vector3 to, float seconds);

    /// Opacity of anything with `alpha()`/`SetAlpha`, or with `color()`/`SetColor`.
    template <class T>
    static Tween Fade(T& target, float alpha, float seconds);
    template <class T>
    static Tween ColorTo(T& target, Color to, float seconds);
    /// A rect's size (`sizeDelta()`/`SetSizeDelta`).
    template <class T>
    static Tween Size(T& target, Vector2 to, float seconds);
    /// A camera's orthographic size.
    template <class T>
    static Tween CameraSize(T& camera, float to, float seconds);

    /// Any number: `apply` gets the value each frame; killed with `owner`.
    static Tween Value(Object& owner, std::function<float()> from, float to, float seconds,
                       std::function<void(float)> apply);

    /// Kills every tween of that target.
    static void KillAll(const Object& target);

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
    /// `begin` runs when the delay ends: it reads the start value and returns the step that
    /// applies progress 0–1 from there.
    static Tween Make(Object& owner, float seconds,
                      std::function<std::function<void(float)>()> begin);
    template <class V, class Get, class Set>
    static Tween Between(Object& owner, Get get, Set set, V to, float seconds);

    std::shared_ptr<State> state_;
};

/// Every running tween; the engine ticks it once per frame.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}
    void Add(std::shared_ptr<Tween::State> state);
    void Tick();
    void KillAll(const Object& target);

    /// Unscaled seconds from now before any tween ends its delay (reading its start value) or
    /// completes; between those, tweens only move values along their curves.
    double QuietSeconds() const;
    /// Tweens added or ended so far: the count stays put while only time passes.
    uint64_t actions() const { return actions_; }

private:
    const Clock& clock_;
    uint64_t actions_ = 0;
    std::vector<std::shared_ptr<Tween::State>> running_;
};

template <class V, class Get, class Set>
Tween Tween::Between(Object& owner, Get get, Set set, V to, float seconds) {
    return Make(owner, seconds, [get, set, to]() -> std::function<void(float)> {
        const V from = get();
        // Weighted so that 1 lands exactly on `to` (from + (to − from) can miss it by a rounding).
        return [set, from, to](float t) { set(from * (1 - t) + to * t); };
    });
}

template <class T>
Tween Tween::Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.SetAlpha(alpha); }) {
        return Between(
            target, [&target] { return target.alpha(); },
            [&target](float a) { target.SetAlpha(a); }, alpha, seconds);
    } else {
        return Between(
            target, [&target] { return target.color().a; },
            [&target](float a) {
                Color c = target.color();
                c.a = a;
                target.SetColor(c);
            },
            alpha, seconds);
    }
}

template <class T>
Tween Tween::ColorTo(T& target, Color to, float seconds) {
    return Make(target, seconds, [&target, to]() -> std::function<void(float)> {
        const Color from = target.color();
        return [&target, from, to](float t) { target.SetColor(Color::Lerp(from, to, t)); };
    });
}

template <class T>
Tween Tween::Size(T& target, Vector2 to, float seconds) {
    return Between(
        target, [&target] { return target.sizeDelta(); },
        [&target](Vector2 size) { target.SetSizeDelta(size); }, to, seconds);
}

template <class T>
Tween Tween::CameraSize(T& camera, float to, float seconds) {
    return Between(
        camera, [&camera] { return camera.orthographicSize(); },
        [&camera](float size) { camera.SetOrthographicSize(size); }, to, seconds);
}

}  // namespace platform
