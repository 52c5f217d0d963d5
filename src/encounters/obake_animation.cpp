/*
 * Switches a ghost's figure between its looping idle, a look-around now and then, and its fight
 * animations. Start launches the cycle and Attack stops it, so no later look-around replaces the
 * attack. Die and Win each schedule their follow-up animation by timer.
 */
#include "encounters/obake_animation.h"

namespace Zenthar {
namespace {

constexpr double kScareSeconds = 4;
constexpr float kAfterDeathSeconds = 0.5f;

}  // namespace

void ObakeAnimation::Start() {
    SetupAnimation::Start();
    PauseSparks(listParticleHit);
    Idle();
    scareCycle_ = StartCoroutine(ScareCycle());
}

platform::Coroutine ObakeAnimation::ScareCycle() {
    for (;;) {
        co_await platform::WaitForSeconds(kScareSeconds);
        Idle_2();
        // The next 4 s wait begins only after the look-around has played out, so a round lasts 4 s
        // plus that animation.
        co_await platform::WaitForSeconds(AnimationLength(obakeIdle_2));
        Idle();
    }
}

void ObakeAnimation::Idle() {
    SetAnimation(obakeIdle, true);
}

void ObakeAnimation::Idle_Banh() {
    SetAnimation(obakeIdle_Banh, true);
}

void ObakeAnimation::Idle_2() {
    SetAnimation(obakeIdle_2, false);
}

void ObakeAnimation::Attack() {
    StopCoroutine(scareCycle_);
    SetAnimation(obakeAttack, true);
}

float ObakeAnimation::Die() {
    SetAnimation(obakeDie, false);
    // A death animation of 1.2 s gives 1.7 s.
    const float gone = AnimationLength(obakeDie) + kAfterDeathSeconds;
    Invoke("Idle_Banh", gone, [this] { Idle_Banh(); });
    return gone;
}

void ObakeAnimation::Win() {
    SetAnimation(obakeWin, false);
    Invoke("Idle", AnimationLength(obakeWin), [this] { Idle(); });
}

void ObakeAnimation::SetParticleHit() {
    StartCoroutine(HitSparks(&listParticleHit));
}

}  // namespace Zenthar
