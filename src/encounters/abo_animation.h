#pragma once
#include <string>
#include <vector>

#include "encounters/hit_sparks.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Zenthar {

/// A common enemy's figure: red outfit on every third level, yellow otherwise.
class AboAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string idle, attack, die, win, run, shock;
    /// The dark cloud the lightning falls from; it waits off the board to the right, shown.
    platform::Ref<platform::GameObject> cloudBlack;
    /// Lets the lightning fall from the dark cloud when its flag "isActionThunder" is raised.
    platform::Ref<platform::Animator> animThunder;
    /// The sparks where the lightning lands.
    platform::Ref<platform::ParticleSystem> thunderParticle;
    /// Hit sparks; one of them plays every 0.25 s once the fight starts.
    HitSparkList listParticleHit;
    /// Whether the figure is mirrored, facing right.
    bool isFlip = false;

    void EnemyAttack();
    void EnemyIdle();
    void EnemyRun();
    /// Returns the death animation's length in seconds.
    float EnemyDie();
    void EnemyWin();
    /// Starts the hit sparks, until the figure is removed.
    void SetParticleHit();
    /// The lightning strikes: its sparks show, the cloud lets it fall and the enemy is shocked;
    /// once the shock has played the cloud slides away and the enemy idles again.
    void EnemyShock();
    /// Slides the dark cloud in from the right until it hangs over the enemy.
    void TransformCloudBlack_0n();
    /// Slides the dark cloud on to the left, off the board.
    void TransformCloudBlack_0ff();
    void SetEnemyFlip();
    /// Turns the figure around every 4 s.
    platform::Coroutine WaitChangeFlipEnemy();

protected:
    void Start() override;
};

}  // namespace Zenthar
