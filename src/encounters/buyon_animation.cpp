/*
 * Drives the giant's figure by naming one animation at a time and timing what follows by that
 * animation's length. Start leads through Delay to the opening show and a repeating idle cycle;
 * the run or the attack ends that cycle for good. Acid, sparks and dark cloud are switched
 * alongside the animations they belong to.
 */
#include "encounters/buyon_animation.h"

#include "encounters/axit_anim.h"
#include "encounters/dark_cloud.h"
#include "encounters/thunder_strike.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Zenthar {
namespace {

constexpr float kFirstShowSeconds = 1;
constexpr float kIdleSeconds = 5;
/// How long the giant lies still after its death before it lies knocked out.
constexpr float kLieSeconds = 0.5f;
constexpr float kHalfTurn = 180;

}  // namespace

void BuyonAnimation::Start() {
    SetupAnimation::Start();
    PauseSparks(listParticleHit);
    Invoke("Delay", kFirstShowSeconds, [this] { Delay(); });
}

void BuyonAnimation::Delay() {
    SetAnimation(Idle_Show[1], false);
    // The idle loop is timed to the end of the opening show, while the cycle started next waits 5
    // s before its own first show.
    Invoke("BuyonIdle", AnimationLength(Idle_Show[1]), [this] { BuyonIdle(); });
    idleCycle_ = StartCoroutine(IdleCycle());
}

platform::Coroutine BuyonAnimation::IdleCycle() {
    // A fight can begin before Delay has started this routine, when StopIdle has no running
    // routine to stop; the cleared flag ends it here instead.
    if (!isShowIdle) co_return;
    for (;;) {
        co_await platform::WaitForSeconds(kIdleSeconds);
        SetAnimation(Idle_Show[0], false);
        co_await platform::WaitForSeconds(AnimationLength(Idle_Show[1]));
        BuyonIdle();
    }
}

void BuyonAnimation::StopIdle() {
    // The flag keeps a later start from cycling, and the handle stops a cycle already running.
    isShowIdle = false;
    StopCoroutine(idleCycle_);
}

void BuyonAnimation::ShowAcid(bool shown) {
    if (!axitAnim) return;
    axitAnim->gameObject().SetActive(shown);
    if (shown) axitAnim->AxitStart();
}

void BuyonAnimation::BuyonIdle() {
    ShowAcid(false);
    SetAnimation(idle, true);
}

void BuyonAnimation::BuyonAttack() {
    StopIdle();
    ShowAcid(true);
    SetAnimation(attack, true);
}

void BuyonAnimation::BuyonRun() {
    StopIdle();
    SetAnimation(run, true);
}

float BuyonAnimation::BuyonDie() {
    ShowAcid(false);
    SetAnimation(die, false);
    // A death of 1.5 s gives 2 s. Callers use the returned time as their own delay, so their next
    // step falls due together with the knocked-out pose.
    const float lying = AnimationLength(die) + kLieSeconds;
    Invoke("Banh", lying, [this] { Banh(); });
    return lying;
}

void BuyonAnimation::BuyonWin() {
    SetAnimation(win, false);
}

void BuyonAnimation::Banh() {
    SetAnimation(banh, true);
}

void BuyonAnimation::SetParticleHit(bool on) {
    if (!on) {
        InitParticleHit();
        return;
    }
    StartCoroutine(HitSparks(&listParticleHit));
}

void BuyonAnimation::InitParticleHit() {
    for (const auto& spark : listParticleHit)
        if (spark) spark->Stop();
}

void BuyonAnimation::ThunderBuyon() {
    ThunderParticle(thunderParticle);
    RaiseLightning(thunderBuyon);
    BuyonShock();
}

void BuyonAnimation::BuyonShock() {
    SetAnimation(shock, false);
    Invoke("ShockEnd", AnimationLength(shock), [this] {
        TransformCloudBlack_0ff();
        BuyonIdle();
    });
}

void BuyonAnimation::TransformCloudBlack_0n() {
    // The cloud starts out hidden, so it is shown before it slides.
    if (cloudBlack) cloudBlack->SetActive(true);
    StartCoroutine(SlideCloudIn(cloudBlack, &transform()));
}

void BuyonAnimation::TransformCloudBlack_0ff() {
    StartCoroutine(SlideCloudAway(cloudBlack));
}

void BuyonAnimation::FaceRight(bool right) {
    transform().SetLocalEulerAngles({0, right ? kHalfTurn : 0, 0});
    SetFlipX(right);
    // The acid hangs to one side of its holder, so a scale of −1 in x carries it over to the other
    // side.
    if (mouth) mouth->transform().SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
}

bool BuyonAnimation::FacesRight() const {
    // The exact comparison relies on FaceRight setting only 0 or 180.
    return transform().localEulerAngles().y == kHalfTurn;
}

}  // namespace Zenthar
