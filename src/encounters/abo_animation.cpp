#include "encounters/abo_animation.h"

#include "encounters/outfit.h"

namespace Zenthar {
namespace {

constexpr double kTurnSeconds = 4;

}  // namespace

void AboAnimation::Start() {
    SetupAnimation::Start();
    PauseSparks(listParticleHit);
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
    StartCoroutine(HitSparks(&listParticleHit));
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
