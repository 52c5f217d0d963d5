#pragma once
#include <string>
#include <vector>

#include "encounters/hit_sparks.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace Zenthar {

/// A common enemy's figure: red outfit on every third level, yellow otherwise.
class AboAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string idle, attack, die, win, run, shock;
    /// Hit sparks; one of them plays every 0.25 s once the fight starts.
    HitSparkList listParticleHit;
    bool isFlip = false;

    void EnemyAttack();
    void EnemyIdle();
    void EnemyRun();
    /// Returns the death animation's length in seconds.
    float EnemyDie();
    void EnemyWin();
    /// Starts the hit sparks, until the figure is removed.
    void SetParticleHit();
    void SetEnemyFlip();
    /// Turns the figure around every 4 s.
    platform::Coroutine WaitChangeFlipEnemy();

protected:
    void Start() override;

private:
};

}  // namespace Zenthar
