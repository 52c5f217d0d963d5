/*
 * Drives a boss's fight from contact to result on top of EncounterDuel, which is set up with
 * `kCourse`. Contact starts the fight through Action or, in a KillBoss level, first stages a duel
 * through SetUpDuel and MeetBoss. A beaten boss passes through Beaten, TimeDelayForDetroyBoss,
 * DelayShowWin and CheckMission in that order, and the last either declares the level won or
 * releases the hero. The hero is taken into `PP` at contact, and the later steps read him from
 * there.
 */
#include "encounters/boss_action_normal_mode.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/boss_animation.h"
#include "encounters/boss_manager.h"
#include "encounters/boss_properties.h"
#include "encounters/enemy_manager.h"
#include "encounters/mission_win.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/text_mesh.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr FightCourse kCourse{kBossRule, "checkAmount", 1.5f, "TimeDelayForDetroyPlayer"};
constexpr float kPickUpSeconds = 1;

bool KillBossLevel() {
    // The selected level's id is one above its mission index: id 1 reads mission 0.
    return Levels::GetMissionLevel(VariableSystem::IDLevelSelect() - 1) == MissionType::KillBoss;
}

}  // namespace

platform::Ref<BossAction_NomalMode> BossAction_NomalMode::instance;

BossAction_NomalMode::BossAction_NomalMode() : EncounterDuel(kCourse) {}

void BossAction_NomalMode::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void BossAction_NomalMode::OnTriggerEnter2D(platform::Collider2D& other) {
    PP = other.gameObject().GetComponent<PlayerManager>();
    // Comes before the `CheckCollider` test, so the super power reaches Action even after an
    // earlier contact has set the flag.
    if (PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada) {
        Action();
        return;
    }
    if (CheckCollider) return;
    // Set for every fight, so that a second entry never starts a second one.
    CheckCollider = true;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->StartFight();
    if (PP && PP->playerAnim) PP->playerAnim->OnRun();
    // A hero at x 3 turns a boss at x 2 to the right; an equal x, or no hero, turns it to the
    // left.
    FaceRight(PP && PP->transform().position().x > transform().position().x);
    if (!KillBossLevel()) {
        Action();
        return;
    }
    if (imgPower) imgPower->SetActive(false);
    SetUpDuel();
    if (PP && PP->playerAnim) PP->playerAnim->Buff_1();
    MeetBoss();
}

void BossAction_NomalMode::MeetBoss() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->SuperXayda();
    if (bossManager && bossManager->bossAnimation) bossManager->bossAnimation->BossRun();
    StepApart();
}

void BossAction_NomalMode::FaceRight(bool right) {
    if (bossManager && bossManager->bossAnimation) bossManager->bossAnimation->SetFlipX(right);
}

void BossAction_NomalMode::TurnAround() {
    if (BossAnimation* figure = bossManager ? bossManager->bossAnimation.get() : nullptr)
        figure->SetFlipX(!figure->GetFlipX());
}

void BossAction_NomalMode::StartAttack() {
    if (BossAnimation* figure = bossManager ? bossManager->bossAnimation.get() : nullptr) {
        figure->SetParticleHit(true);
        figure->BossAttack();
    }
}

DuelPower* BossAction_NomalMode::Strength() const {
    return bossManager ? bossManager->bossProperties.get() : nullptr;
}

void BossAction_NomalMode::Beaten(int32_t /*power*/) {
    BossAnimation* figure = bossManager->bossAnimation.get();
    if (figure) figure->SetParticleHit(false);
    // Has to happen before CheckMission, which wins the level only when `listBoss` is empty; a
    // beaten boss still listed would block the win.
    bossManager->LeaveBossList();
    HeroStands();
    // BossDie starts the animation and returns its length, which delays the next step until it has
    // played. Without a figure the delay is 0.
    const float dying = figure ? figure->BossDie() : 0;
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void BossAction_NomalMode::Won() {
    if (BossAnimation* figure = bossManager->bossAnimation.get()) {
        figure->SetParticleHit(false);
        figure->BossWin();
    }
    HeroFalls();
}

void BossAction_NomalMode::TimeDelayForDetroyBoss() {
    DrawIntoHero({});
    StartCoroutine(DelayShowWin());
}

platform::Coroutine BossAction_NomalMode::DelayShowWin() {
    // As long as the boss takes to shrink into the hero, so his pick-up plays when it arrives.
    co_await platform::WaitForSeconds(kPickUpSeconds);
    if (PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr) {
        hero->GetItem();
        hero->Buff_2();
    }
    CheckMission();
}

void BossAction_NomalMode::CheckMission() {
    const EnemyManager* enemies = bossManager ? bossManager->enemyManager.get() : nullptr;
    // With two bosses on the board, beating the first leaves one listed and the hero goes on;
    // beating the second empties the list and wins the level.
    if (KillBossLevel() && enemies && enemies->listBoss.empty()) {
        VariableSystem::SetDefeatGianted(VariableSystem::DefeatGianted() + 1);
        DeclareLevelWon(PP.get());
        return;
    }
    ReleaseArrival();
}

}  // namespace Zenthar
