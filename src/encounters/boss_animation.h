#pragma once
#include <array>
#include <string>

#include "encounters/hit_sparks.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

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
    /// The boss's power pop-up.
    platform::Ref<Script::Core::EffectPower> effectPower;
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
