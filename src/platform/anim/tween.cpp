/*
 * Runs timed changes of values. The returned handle and the Tweens list share one State, so
 * setters chained on the handle still configure a tween already in the list. Tick steps the
 * states, and Step waits out the delay, calls begin for the function that applies progress, and
 * plays rounds until the loops are done. Ended and killed states are only marked, then erased at
 * the end of Tick.
 */
#include "platform/anim/tween.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform {

struct Tween::State {
    Ref<Object> target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Default;
    // A negative count repeats without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;  ///< set once the delay is over
    std::function<void()> onComplete;
    // Seconds into the delay until apply is set, then seconds into the current round.
    double elapsed = 0;
    int roundsDone = 0;
    int64_t createdFrame = 0;
    bool killed = false;

    /// Advances by dt; returns true once the tween is over (completed or killed).
    bool Step(double dt);
    void ApplyRound(double inRound);
    /// Scaled seconds until the delay ends, or else until the last round ends.
    double SecondsLeft() const;
};

Tween& Tween::SetEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    state_->loops = loops;
    state_->loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    state_->onComplete = std::move(call);
    return *this;
}

void Tween::Kill() {
    // Only a mark: the state stays in the list until Tick erases it.
    state_->killed = true;
}

bool Tween::IsActive() const {
    return !state_->killed && state_->target;
}

Tween Tween::Make(Object& owner, float seconds, std::function<std::function<void(float)>()> begin) {
    auto state = std::make_shared<State>();
    state->target = Ref<Object>(&owner);
    state->duration = seconds;
    // Stored, not called: Step calls it once the delay is over, so any starting value it reads is
    // from that moment.
    state->begin = std::move(begin);
    state->createdFrame = Engine::Current().clock().lastBegunFrame();
    Engine::Current().tweens().Add(state);
    return Tween(state);
}

Tween Tween::Move(Transform& target, Vector3 to, float seconds) {
    return Between(
        target.gameObject(), [&target] { return target.position(); },
        [&target](Vector3 p) { target.SetPosition(p); }, to, seconds);
}

Tween Tween::LocalMove(Transform& target, Vector3 to, float seconds) {
    return Between(
        target.gameObject(), [&target] { return target.localPosition(); },
        [&target](Vector3 p) { target.SetLocalPosition(p); }, to, seconds);
}

Tween Tween::LocalMoveX(Transform& target, float to, float seconds) {
    return Between(
        target.gameObject(), [&target] { return target.localPosition().x; },
        [&target](float x) {
            // Reads the whole position afresh on each call, so y and z keep changes made elsewhere
            // and a LocalMoveY can run alongside.
            Vector3 p = target.localPosition();
            p.x = x;
            target.SetLocalPosition(p);
        },
        to, seconds);
}

Tween Tween::LocalMoveY(Transform& target, float to, float seconds) {
    return Between(
        target.gameObject(), [&target] { return target.localPosition().y; },
        [&target](float y) {
            Vector3 p = target.localPosition();
            p.y = y;
            target.SetLocalPosition(p);
        },
        to, seconds);
}

Tween Tween::Scale(Transform& target, Vector3 to, float seconds) {
    return Between(
        target.gameObject(), [&target] { return target.localScale(); },
        [&target](Vector3 s) { target.SetLocalScale(s); }, to, seconds);
}

Tween Tween::Value(Object& owner, std::function<float()> from, float to, float seconds,
                   std::function<void(float)> apply) {
    return Between(owner, std::move(from), std::move(apply), to, seconds);
}

void Tween::KillAll(const Object& target) {
    Engine::Current().tweens().KillAll(target);
}

void Tween::State::ApplyRound(double inRound) {
    float t = duration > 0 ? static_cast<float>(std::clamp(inRound / duration, 0.0, 1.0)) : 1;
    // Rounds count from 0, so a Yoyo runs its odd ones backward: 0.5 s into a 2 s round 1, t is
    // 0.25 and 0.75 is eased.
    const bool backward = loopType == LoopType::Yoyo && roundsDone % 2 == 1;
    apply(Evaluate(ease, backward ? 1 - t : t));
}

bool Tween::State::Step(double dt) {
    elapsed += dt;
    if (!apply) {
        // The small tolerance keeps rounding in the summed steps from costing an extra frame.
        if (elapsed + 1e-6 < delay) return false;
        // Time beyond the delay counts towards the first round: a delay of 0.5 reached at 0.6
        // leaves 0.1.
        elapsed -= delay;
        apply = begin();
    }
    // Finish every round that this step completes; a zero-length round ends at once.
    while (elapsed + 1e-6 >= duration) {
        if (loops >= 0 && roundsDone + 1 >= loops) {
            // Lands on the exact end of the round, however far the step overshot.
            ApplyRound(duration);
            if (onComplete) onComplete();
            return true;
        }
        // Carries the surplus over: with 1 s rounds and 3 loops, a step reaching 2.5 s passes here
        // twice and ends 0.5 s into the last round.
        elapsed -= duration;
        ++roundsDone;
        if (duration <= 0) return false;  // an endless zero-length tween: once per frame
    }
    ApplyRound(elapsed);
    return false;
}

double Tween::State::SecondsLeft() const {
    if (!apply) return delay - elapsed;
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // Three rounds of 2 s with one done and 0.5 s elapsed leave 2 * (3 - 1) - 0.5 = 3.5.
    return duration * (loops - roundsDone) - elapsed;
}

void Tweens::Add(std::shared_ptr<Tween::State> state) {
    ++actions_;
    running_.push_back(std::move(state));
}

void Tweens::Tick() {
    // Fixed up front, so tweens added by a callback wait for the next tick. Access is by index
    // because adding may reallocate the list.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        // Hold the state: a completion call may kill or add tweens.
        std::shared_ptr<Tween::State> state = running_[i];
        if (state->killed || !state->target) {
            state->killed = true;
            ++actions_;
            continue;
        }
        // A tween gets no time in the frame that created it.
        if (state->createdFrame >= clock_.lastBegunFrame()) continue;
        if (!state->Step(clock_.deltaTime())) continue;
        state->killed = true;
        ++actions_;
    }
    // Erasing waits until the loop is over, as it would shift the indexes.
    std::erase_if(running_, [](const auto& state) { return state->killed; });
}

double Tweens::QuietSeconds() const {
    // Stays infinite when the list holds no live tween.
    double quiet = std::numeric_limits<double>::infinity();
    for (const auto& state : running_) {
        if (state->killed) continue;
        if (!state->target) return 0;  // dropped at the next tick
        quiet = std::min(quiet, clock_.UnscaledSecondsUntil(clock_.time() + state->SecondsLeft()));
    }
    return std::max(quiet, 0.0);
}

void Tweens::KillAll(const Object& target) {
    // Marks without erasing, so a completion call may use it while Tick is looping.
    for (auto& state : running_)
        if (state->target.get() == &target) state->killed = true;
}

}  // namespace platform
