/*
 * Reads the hero's shared state every frame and turns its changes into movement and animation.
 * During a run the companion trails the hero; a fight or a rescue gives it a fixed spot near him,
 * and its next animation waits until it gets there. `isCheck` carries the memory between frames,
 * so that a lasting state starts its reaction once.
 */
#include "board/swan_disciples.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "presentation/move_towards.h"
#include "presentation/random_anim.h"

namespace Zenthar {

void SwanDisciples::Start() {
    SetupAnimation::Start();
    // With either name empty, no weapon is attached here.
    if (slotHand_L.empty() || nameAttachSword.empty()) return;
    platform::Log::Info("slot:: {}", slotHand_L);
    platform::Log::Info("nameAttachSword:: {}", nameAttachSword);
    SetAttachment(slotHand_L, nameAttachSword);
}

void SwanDisciples::Update() {
    const StatePlayer state = PlayerAnimation::statePlayer;
    const PlayerManager* hero = playerManager.get();
    // `isCheck` is set while the companion may react to a run, a win or a loss, and each of these
    // clears it. A fight or a rescue needs it cleared, so normally a run comes first, and sets it
    // again, which keeps the next frame from picking another place.
    if (state == StatePlayer::Run && isCheck) {
        isMove = true;
        OnRun();
        isCheck = false;
    }
    // Idle does not clear `isMove`, so a companion left behind keeps closing in after the hero
    // stops.
    if (isMove && hero) {
        if (hero->playerAnim) SetFlipX(hero->playerAnim->GetFlipX());
        Step(hero->transform().position());
    }
    if (state == StatePlayer::Attack && !isCheck) TakePlaceNearHero();
    MoveToPlace();
    if (state == StatePlayer::Rescure && !isCheck) TakePlaceNearHero();
    MoveToPlace();
    if (state == StatePlayer::Lose && isCheck) {
        DiscipleLose();
        isCheck = false;
    }
    if (state == StatePlayer::Win && isCheck) {
        DiscipleWin();
        isCheck = false;
    }
    if (state == StatePlayer::Idle) {
        DiscipleIdle();
        isCheck = true;
    }
}

// Following must end here, or the hero's position and the chosen place would both pull at the
// companion. With no hero, the last place stays in force.
void SwanDisciples::TakePlaceNearHero() {
    if (const PlayerManager* hero = playerManager.get())
        swanPos = RandomAnim::RandomPositon(hero->transform().position(), Deviation);
    isMoveTaget = true;
    OnRun();
    isMove = false;
    isCheck = true;
}

void SwanDisciples::MoveToPlace() {
    if (!isMoveTaget) return;
    if (transform().position() != swanPos) {
        Step(swanPos);
        // The second comparison lets the arrival count in the same frame as the last step.
        // Clearing `isMoveTaget` afterwards makes the arrival animation start once.
        if (transform().position() != swanPos) return;
    }
    if (PlayerAnimation::statePlayer == StatePlayer::Rescure)
        DiscipleIdle();
    else
        OnAttack();
    isMoveTaget = false;
}

void SwanDisciples::Step(platform::Vector3 to) {
    transform().SetPosition(
        MoveTowards(transform().position(), to, speed * platform::Time::deltaTime()));
}

void SwanDisciples::OnRun() {
    SetAnimation(RandomAnim::randomAnim(discipleRun), true);
}

void SwanDisciples::DiscipleIdle() {
    SetAnimation(discipleIdle, true);
}

void SwanDisciples::OnAttack() {
    SetAnimation(RandomAnim::randomAnim(discipleAnimaAttack), true);
}

void SwanDisciples::DiscipleWin() {
    SetAnimation(RandomAnim::randomAnim(discipleAnimWin), false);
}

void SwanDisciples::DiscipleLose() {
    SetAnimation(RandomAnim::randomAnim(discipleAnimLose), false);
}

void SwanDisciples::DiscipleFire() {
    SetAnimation(discipleAnimFire, false);
}

}  // namespace Zenthar
