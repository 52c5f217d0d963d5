/*
 * Loops the giant's acid gush and makes its drops blink once per gush.
 */
#include "encounters/axit_anim.h"

#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"

namespace Zenthar {
namespace {

/// The length of one gush.
constexpr float kGushSeconds = 0.67f;

}  // namespace

void AxitAnim::Start() {
    SetupAnimation::Start();
    SetFlipX(true);
}

void AxitAnim::AxitStart() {
    SetAnimation(axitStart, true);
    // Counted from this call, the drops first show at about 0.67 s and blink at about 1.34 s, 2.01
    // s and so on.
    Invoke("ActionAxit", kGushSeconds, [this] { StartCoroutine(ActionAxit()); });
}

platform::Coroutine AxitAnim::ActionAxit() {
    if (!particleAxit) co_return;
    particleAxit->gameObject().SetActive(true);
    for (;;) {
        co_await platform::WaitForSeconds(kGushSeconds);
        particleAxit->gameObject().SetActive(false);
        particleAxit->gameObject().SetActive(true);
    }
}

}  // namespace Zenthar
