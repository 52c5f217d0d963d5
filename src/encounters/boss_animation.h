#pragma once
#include <array>
#include <string>

#include "encounters/hit_sparks.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Zenthar::Script::Core {
class EffectPower;
}

namespace Zenthar {

/// A boss's figure: a show now and then between its idle loops until the fight starts, then its
/// run, attack, death and win.
class BossAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string idle, attack, die, win, run, shock, thunder, banh;
    /// Element 0 the idle loop, element 1 the show.
    std::array<std::string, 2> Idle_Show;
    /// Lets the lightning fall from the dark cloud when its flag "isActionThunder" is raised.
    platform::Ref<platform::Animator> thunderBoss;
    /// The sparks where the lightning lands.
    platform::Ref<platform::ParticleSystem> thunderParticle;
    /// The boss's power pop-up.
    platform::Ref<Script::Core::EffectPower> effectPower;
    /// The dark cloud the lightning falls from; hidden until it slides in.
    platform::Ref<platform::GameObject> cloudBlack;
    /// Hit sparks; one of them plays every 0.25 s once the fight starts.
    HitSparkList listParticleHit;
    /// The idle cycle goes on while set; the fight clears it.
    bool isShowIdle = true;

    /// Starts element `index` of `Idle_Show`, looping the idle loop, once the show.
    void BossIdle(int index);
    void BossAttack();
    void BossRun();
    /// Returns the death animation's length in seconds.
    float BossDie();
    void BossWin();
    void Banh();
    /// Starts the spark routine, which runs until the figure goes, or stops every spark of the
    /// list.
    void SetParticleHit(bool on);
    void InitParticleHit();
    /// The lightning strikes: its sparks show, the cloud lets it fall, and the boss is shocked.
    void ThunderBoss();
    /// Plays the shock; once it has played the cloud slides away and the idle loop returns.
    void BossShock();
    /// Shows the dark cloud and slides it in from the right until it hangs over the boss.
    void TransformCloudBlack_0n();
    /// Slides the dark cloud on to the left, off the board, and hides it there.
    void TransformCloudBlack_0ff();

protected:
    /// Pauses the sparks; the show and the idle cycle start a second later.
    void Start() override;

private:
    void Delay();
    platform::Coroutine IdleCycle();
    /// Stops the idle cycle for the fight's animations.
    void StopIdle();

    platform::RoutineHandle idleCycle_{};
};

}  // namespace Zenthar
