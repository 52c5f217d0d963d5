#pragma once
#include <string>

#include "platform/core/coroutine.h"
#include "presentation/setup_animation.h"

namespace Zenthar {

/// A disciple standing beside a common enemy: it fights, wins and dies with it, dressed the
/// other way round from it.
class DisciplesBoss : public Ostra::Tools::SetupAnimation {
public:
    std::string Idle, Attack, Die, Win, Run, shock;
    /// Whether the figure is mirrored, facing right.
    bool isFlip = false;

    void IdleBoss();
    void AttackBoss();
    void WalkBoss();
    void DieBoss();
    void WinBoss();
    /// The thunder's crack, then the shock, then the idle loop again.
    void ShockAbo();
    void SetEnemyFlip();
    /// Turns the figure around every 4 s.
    platform::Coroutine WaitChangeFlipEnemy();

protected:
    void Start() override;
};

}  // namespace Zenthar
