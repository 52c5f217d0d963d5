#pragma once
#include <string>
#include <vector>

#include "encounters/hit_sparks.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace Zenthar {

/// A ghost's figure: it floats, and every 4 s looks around, until its fight starts.
class ObakeAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string obakeDie, obakeAttack, obakeIdle, obakeIdle_2, obakeIdle_Banh, obakeWin;
    HitSparkList listParticleHit;

    void Idle();
    void Idle_Banh();
    void Idle_2();
    /// Stops the scare cycle and attacks.
    void Attack();
    /// Returns the seconds until it is gone: its death animation and half a second.
    float Die();
    void Win();
    void SetParticleHit();

protected:
    void Start() override;

private:
    platform::Coroutine ScareCycle();

    platform::RoutineHandle scareCycle_;
};

}  // namespace Zenthar
