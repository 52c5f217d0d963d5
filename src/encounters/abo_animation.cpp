/*
 * Turns the fight's calls into animations and effects on the enemy's figure. The animation names
 * are filled in from outside and must be set before the first call that plays them. Attack, idle
 * and run loop until another animation replaces them, while death, win and shock play once.
 */
#include "encounters/abo_animation.h"

#include "encounters/dark_cloud.h"
#include "encounters/outfit.h"
#include "encounters/thunder_strike.h"
#include "encounters/turn_around.h"

namespace Zenthar {

void AboAnimation::Start() {
    // The base sets up first; the sparks are then paused so that they wait for SetParticleHit.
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

// The fight waits for the returned length before it removes the enemy.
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

void AboAnimation::EnemyShock() {
    ThunderParticle(thunderParticle);
    RaiseLightning(animThunder);
    SetAnimation(shock, false);
    Invoke("ShockEnd", AnimationLength(shock), [this] {
        TransformCloudBlack_0ff();
        EnemyIdle();
    });
}

void AboAnimation::TransformCloudBlack_0n() {
    StartCoroutine(SlideCloudIn(cloudBlack, &transform()));
}

void AboAnimation::TransformCloudBlack_0ff() {
    StartCoroutine(SlideCloudOut(cloudBlack));
}

void AboAnimation::SetEnemyFlip() {
    SetFlipX(isFlip);
}

platform::Coroutine AboAnimation::WaitChangeFlipEnemy() {
    return TurnAroundEveryFourSeconds(this, &isFlip);
}

}  // namespace Zenthar
