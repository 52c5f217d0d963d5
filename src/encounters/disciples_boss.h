#pragma once
#include <string>

#include "presentation/setup_animation.h"

namespace Zenthar {

/// A disciple standing beside a common enemy: it fights, wins and dies with it, dressed the
/// other way round from it.
class DisciplesBoss : public Ostra::Tools::SetupAnimation {
public:
    std::string Idle, Attack, Die, Win, Run, shock;
    bool isFlip = false;

    void IdleBoss();
    void AttackBoss();
    void WalkBoss();
    void DieBoss();
    void WinBoss();
    void SetEnemyFlip();

protected:
    void Start() override;
};

}  // namespace Zenthar
