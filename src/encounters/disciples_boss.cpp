#include "encounters/disciples_boss.h"

#include "encounters/outfit.h"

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

void DisciplesBoss::SetEnemyFlip() {
    SetFlipX(isFlip);
}

}  // namespace Zenthar
