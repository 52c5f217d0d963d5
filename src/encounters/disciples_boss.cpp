/*
 * Plays a disciple's animations on request: idle, attack and walk loop, while death, win and shock
 * play once. Only the shock leads on by itself, back to the idle loop.
 */
#include "encounters/disciples_boss.h"

#include "encounters/outfit.h"
#include "encounters/turn_around.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void DisciplesBoss::Start() {
    SetupAnimation::Start();
    SetSkin(DiscipleOutfit());
}

void DisciplesBoss::IdleBoss() {
    SetAnimation(Idle, true);
}

void DisciplesBoss::AttackBoss() {
    SetAnimation(Attack, true);
}

void DisciplesBoss::WalkBoss() {
    SetAnimation(Run, true);
}

void DisciplesBoss::DieBoss() {
    SetAnimation(Die, false);
}

void DisciplesBoss::WinBoss() {
    SetAnimation(Win, false);
}

void DisciplesBoss::ShockAbo() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->BossThunder();
    SetAnimation(shock, false);
    Invoke("IdleBoss", AnimationLength(shock), [this] { IdleBoss(); });
}

void DisciplesBoss::SetEnemyFlip() {
    // A change of `isFlip` shows on the figure only once it is applied here.
    SetFlipX(isFlip);
}

platform::Coroutine DisciplesBoss::WaitChangeFlipEnemy() {
    // The routine is given the address of `isFlip`, so this object has to outlast it.
    return TurnAroundEveryFourSeconds(this, &isFlip);
}

}  // namespace Zenthar
