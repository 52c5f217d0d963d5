/*
 * Plays an endless pointing gesture as two nested coroutines: the outer one resets the hand and
 * the arrow and times the waits, the inner one moves both together. It begins only if `isMove` is
 * set by the time of the start.
 */
#include "board/tutorial_map1.h"

#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace Zenthar {
namespace {

constexpr double kFirstSweepSeconds = 1;
constexpr double kStepSeconds = 0.001;  // in practice every frame
constexpr double kPauseSeconds = 1.5;

}  // namespace

platform::Ref<TutorialMap1> TutorialMap1::instance;

void TutorialMap1::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void TutorialMap1::Start() {
    if (isMove) StartCoroutine(Sweep());
}

platform::Coroutine TutorialMap1::Sweep() {
    for (;;) {
        if (MuiTen) MuiTen->SetSize({0, MuiTen->size().y});
        if (ChiDan) {
            const platform::Vector3 local = ChiDan->transform().localPosition();
            ChiDan->transform().SetPosition({posStart.x, local.y, local.z});
        }
        co_await platform::WaitForSeconds(kFirstSweepSeconds);
        // Waits for the whole sweep, so the pause begins with the hand at its end.
        co_await TranformChiDan();
        co_await platform::WaitForSeconds(kPauseSeconds);
    }
}

// `speed` is added per step, not per second, and must be positive for the sweep to end. From local
// x 0 to 1 at 0.25 it takes 4 steps, and the arrow grows from 0 to 1. A removed hand ends the loop
// at once.
platform::Coroutine TutorialMap1::TranformChiDan() {
    while (ChiDan && ChiDan->transform().localPosition().x < posEnd.x) {
        if (MuiTen) MuiTen->SetSize({MuiTen->size().x + speed, MuiTen->size().y});
        const platform::Vector3 local = ChiDan->transform().localPosition();
        ChiDan->transform().SetLocalPosition({local.x + speed, local.y, local.z});
        co_await platform::WaitForSeconds(kStepSeconds);
    }
}

}  // namespace Zenthar
