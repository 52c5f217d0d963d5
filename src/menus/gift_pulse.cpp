#include "menus/gift_pulse.h"

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/transform.h"

namespace Zenthar::GiftPulse {
namespace {

void Rest(platform::Transform& target) {
    platform::Tween::KillAll(target.gameObject());
    target.SetLocalScale({1, 1, 1});
}

/// While `pulsing` holds: flip `growing`, swing to 1.1 when it is then true and to 0.9 when
/// false, and wait out the swing; then back to full size.
platform::Coroutine Run(platform::Transform& target, const bool& pulsing, bool& growing) {
    while (pulsing) {
        growing = !growing;
        const float scale = growing ? 1.1f : 0.9f;
        platform::Tween::Scale(target, {scale, scale, 1}, kSwingSeconds);
        co_await platform::WaitForSeconds(kSwingSeconds);
    }
    Rest(target);
}

}  // namespace

void Start(platform::Component& owner, platform::Transform& target, bool& pulsing, bool& growing,
           platform::RoutineHandle& routine) {
    // A routine ends without a word when its object is hidden: only a live one counts.
    if (platform::Engine::Current().scheduler().IsRunning(routine)) return;
    pulsing = true;
    routine = owner.StartCoroutine(Run(target, pulsing, growing));
}

void Stop(platform::Component& owner, platform::Transform& target, bool& pulsing,
          platform::RoutineHandle& routine) {
    pulsing = false;
    owner.StopCoroutine(routine);
    routine = {};
    Rest(target);
}

}  // namespace Zenthar::GiftPulse
