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

class AxitAnim;

/// A giant's figure: a show now and then between its idle loops until the fight starts, then
/// its run, its attack spitting acid, its death ending knocked out, and its win. The figure
/// faces left as drawn; turned half round about the vertical axis it faces right.
class BuyonAnimation : public Ostra::Tools::SetupAnimation {
public:
    std::string idle, attack, die, win, run, shock, banh;
    /// Two shows: element 1 opens the level, element 0 recurs every 5 s.
    std::array<std::string, 2> Idle_Show;
    /// Lets the lightning fall from the dark cloud when its flag "isActionThunder" is raised.
    platform::Ref<platform::Animator> thunderBuyon;
    /// The sparks where the lightning lands.
    platform::Ref<platform::ParticleSystem> thunderParticle;
    /// The acid, shown while the giant attacks.
    platform::Ref<AxitAnim> axitAnim;
    /// Mirrors the acid with the giant: the acid's object sits under it.
    platform::Ref<platform::GameObject> mouth;
    /// The giant's power pop-up.
    platform::Ref<Script::Core::EffectPower> effectPower;
    /// The dark cloud the lightning falls from; hidden until it slides in.
    platform::Ref<platform::GameObject> cloudBlack;
    /// Hit sparks; one of them plays every 0.25 s once the fight starts.
    HitSparkList listParticleHit;
    /// The idle cycle goes on while set; the fight clears it.
    bool isShowIdle = true;

    /// Hides the acid and loops the idle.
    void BuyonIdle();
    void BuyonAttack();
    void BuyonRun();
    /// Plays the death and then lies knocked out; returns the time until it lies (the death's
    /// length and half a second).
    float BuyonDie();
    void BuyonWin();
    void Banh();
    /// Starts the spark routine, which runs until the figure goes, or stops every spark of the
    /// list.
    void SetParticleHit(bool on);
    void InitParticleHit();
    /// The lightning strikes: its sparks show, the cloud lets it fall, and the giant is shocked.
    void ThunderBuyon();
    /// Plays the shock; once it has played the cloud slides away and the giant idles again.
    void BuyonShock();
    /// Shows the dark cloud and slides it in from the right until it hangs over the giant.
    void TransformCloudBlack_0n();
    /// Slides the dark cloud on to the left, off the board, and hides it there.
    void TransformCloudBlack_0ff();
    /// Turns the giant (its rotation about the vertical axis, 180° or 0°) to face right or left,
    /// its figure and acid with it.
    void FaceRight(bool right);
    /// Whether the giant is turned half round, facing right.
    bool FacesRight() const;

protected:
    /// Pauses the sparks; the first show and the idle cycle start a second later.
    void Start() override;

private:
    void Delay();
    platform::Coroutine IdleCycle();
    /// Stops the idle cycle for the fight's animations.
    void StopIdle();
    void ShowAcid(bool shown);

    platform::RoutineHandle idleCycle_{};
};

}  // namespace Zenthar
