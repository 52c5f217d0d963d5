/*
 * Plays a boss's animations and the storm around it. Start leads through Delay into IdleCycle,
 * which keeps changing between the two entries of `Idle_Show` until BossAttack or BossRun ends it
 * through StopIdle. ThunderBoss strikes and hands on to BossShock, which sends the cloud away and
 * brings back the idle loop when the shock is over.
 */
#include "encounters/boss_animation.h"

#include "encounters/dark_cloud.h"
#include "encounters/thunder_strike.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"

namespace Zenthar {
namespace {

constexpr float kFirstShowSeconds = 1;
constexpr float kIdleSeconds = 5;

}  // namespace

void BossAnimation::Start() {
    SetupAnimation::Start();
    PauseSparks(listParticleHit);
    Invoke("Delay", kFirstShowSeconds, [this] { Delay(); });
}

void BossAnimation::Delay() {
    BossIdle(1);
    idleCycle_ = StartCoroutine(IdleCycle());
}

platform::Coroutine BossAnimation::IdleCycle() {
    if (!isShowIdle) co_return;
    for (;;) {
        BossIdle(0);
        co_await platform::WaitForSeconds(kIdleSeconds);
        BossIdle(1);
        co_await platform::WaitForSeconds(AnimationLength(Idle_Show[0]));
    }
}

void BossAnimation::BossIdle(int index) {
    SetAnimation(Idle_Show[index], index == 0);
}

void BossAnimation::StopIdle() {
    // Clearing the flag matters as well as stopping the routine: before Delay has run there is no
    // cycle to stop, and IdleCycle then ends at once on finding the flag cleared.
    isShowIdle = false;
    StopCoroutine(idleCycle_);
}

void BossAnimation::BossAttack() {
    StopIdle();
    SetAnimation(attack, true);
}

void BossAnimation::BossRun() {
    StopIdle();
    SetAnimation(run, true);
}

float BossAnimation::BossDie() {
    SetAnimation(die, false);
    return AnimationLength(die);
}

void BossAnimation::BossWin() {
    SetAnimation(win, false);
}

void BossAnimation::Banh() {
    SetAnimation(banh, true);
}

void BossAnimation::SetParticleHit(bool on) {
    if (!on) {
        InitParticleHit();
        return;
    }
    // The routine is given the address of the member list, not a copy, so it works on this
    // figure's own sparks.
    StartCoroutine(HitSparks(&listParticleHit));
}

void BossAnimation::InitParticleHit() {
    for (const auto& spark : listParticleHit)
        if (spark) spark->Stop();
}

void BossAnimation::ThunderBoss() {
    ThunderParticle(thunderParticle);
    RaiseLightning(thunderBoss);
    BossShock();
}

void BossAnimation::BossShock() {
    SetAnimation(shock, false);
    Invoke("ShockEnd", AnimationLength(shock), [this] {
        TransformCloudBlack_0ff();
        BossIdle(0);
    });
}

void BossAnimation::TransformCloudBlack_0n() {
    // The builder leaves the cloud inactive, so it is switched on before it slides in.
    if (cloudBlack) cloudBlack->SetActive(true);
    StartCoroutine(SlideCloudIn(cloudBlack, &transform()));
}

void BossAnimation::TransformCloudBlack_0ff() {
    StartCoroutine(SlideCloudAway(cloudBlack));
}

}  // namespace Zenthar
