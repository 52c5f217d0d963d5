#include "encounters/abo_animation.h"

#include "encounters/outfit.h"
#include "platform/particle_system.h"
#include "presentation/random_anim.h"

namespace Zenthar {
namespace {

constexpr double kSparkSeconds = 0.25;
constexpr double kTurnSeconds = 4;

}  // namespace

void AboAnimation::Start() {
    SetupAnimation::Start();
    for (const auto& spark : listParticleHit)
        if (spark) spark->Pause();
    SetSkin(EnemyOutfit());
}

void AboAnimation::EnemyAttack() {
    SetAnimation(attack, true);
}

void AboAnimation::EnemyIdle() {
    SetAnimation(idle, true);
}

void AboAnimation::EnemyRun() {
    SetAnimation(run, true);
}

float AboAnimation::EnemyDie() {
    SetAnimation(die, false);
    return AnimationLength(die);
}

void AboAnimation::EnemyWin() {
    SetAnimation(win, false);
}

void AboAnimation::SetParticleHit() {
    if (!listParticleHit.empty()) StartCoroutine(PlaySparks());
}

platform::Coroutine AboAnimation::PlaySparks() {
    for (;;) {
        const auto& spark =
            listParticleHit[RandomAnim::randomIndex(static_cast<int>(listParticleHit.size()))];
        if (spark) spark->Play();
        co_await platform::WaitForSeconds(kSparkSeconds);
    }
}

void AboAnimation::SetEnemyFlip() {
    SetFlipX(isFlip);
}

platform::Coroutine AboAnimation::WaitChangeFlipEnemy() {
    for (;;) {
        co_await platform::WaitForSeconds(kTurnSeconds);
        isFlip = !isFlip;
        SetFlipX(isFlip);
    }
}

}  // namespace Zenthar
