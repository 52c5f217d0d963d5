/*
 * Takes a giant from contact to its removal, choosing the way by the level's mission and the
 * hero's state. Contact leads to a staged duel, to a fight at once or, under the super power,
 * straight to the mission check. A beaten giant leaves the registry, plays its death, shrinks into
 * the hero and then reaches CheckMission, which wins the level or lets the hero walk on. PP has to
 * be set first on each way, because facing, duel places and rewards all read the hero from it.
 */
#include "encounters/buyon_action_normal_mode.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/buyon_animation.h"
#include "encounters/buyon_manager.h"
#include "encounters/buyon_properties.h"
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

// Levels are numbered from 1 while the lookup starts at 0: level 1 asks for entry 0.
MissionType Mission() {
    return Levels::GetMissionLevel(VariableSystem::IDLevelSelect() - 1);
}

}  // namespace

platform::Ref<BuyonAction_NormalMode> BuyonAction_NormalMode::instance;

BuyonAction_NormalMode::BuyonAction_NormalMode() : EncounterDuel(kCourse) {}

void BuyonAction_NormalMode::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void BuyonAction_NormalMode::OnTriggerEnter2D(platform::Collider2D& other) {
    PlayerManager* hero = other.gameObject().GetComponent<PlayerManager>();
    if (PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada && SweptAway(hero)) return;
    if (CheckCollider) return;
    // Set for every fight, so that a second entry never starts a second one.
    CheckCollider = true;
    // The rescue mission keeps its music as it is; other missions switch to the fight's.
    if (Mission() != MissionType::RecusePrincess)
        if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->StartFight();
    PP = hero;
    FaceHero();
    if (Mission() != MissionType::KillBuyon) {
        Action();
        return;
    }
    if (imgPower) imgPower->SetActive(false);
    // The duel's fighting places are worked out before MeetBoss starts the steps apart, since both
    // are measured from where the giant stands now.
    SetUpDuel();
    if (PP && PP->playerAnim) PP->playerAnim->Buff_1();
    MeetBoss();
}

// Returns true on both ways, fight or no fight, so the contact handler goes no further.
bool BuyonAction_NormalMode::SweptAway(PlayerManager* hero) {
    PP = hero;
    if (Mission() == MissionType::RecusePrincess) {
        FaceHero();
        Action();
        return true;
    }
    if (PP && PP->playerProperties && buyonManager && buyonManager->buyonProperties)
        PP->playerProperties->SetAmount(
            PowerSum(PP->playerProperties->Amount(), buyonManager->buyonProperties->Amount()));
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerWin();
    BuyonAnimation* figure = buyonManager ? buyonManager->buyonAnimation.get() : nullptr;
    const float dying = figure ? figure->BuyonDie() : 0;
    // No shrinking here: the mission check follows the death directly, or with a delay of 0 when
    // there is no figure.
    Invoke("CheckMission", dying, [this] { CheckMission(); });
    return true;
}

void BuyonAction_NormalMode::FaceHero() {
    // A missing hero, or one at the same x, leaves the giant facing left.
    FaceRight(PP && PP->transform().position().x > transform().position().x);
}

void BuyonAction_NormalMode::MeetBoss() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->SuperXayda();
    // Running also stops the idle cycle, which would otherwise play a show over the steps of the
    // duel.
    if (buyonManager && buyonManager->buyonAnimation) buyonManager->buyonAnimation->BuyonRun();
    StepApart();
}

void BuyonAction_NormalMode::FaceRight(bool right) {
    if (buyonManager && buyonManager->buyonAnimation)
        buyonManager->buyonAnimation->FaceRight(right);
}

void BuyonAction_NormalMode::TurnAround() {
    if (BuyonAnimation* figure = buyonManager ? buyonManager->buyonAnimation.get() : nullptr)
        figure->FaceRight(!figure->FacesRight());
}

void BuyonAction_NormalMode::StartAttack() {
    if (BuyonAnimation* figure = buyonManager ? buyonManager->buyonAnimation.get() : nullptr) {
        figure->SetParticleHit(true);
        figure->BuyonAttack();
    }
}

DuelPower* BuyonAction_NormalMode::Strength() const {
    // Null without a manager; EncounterDuel then reports no power and no label.
    return buyonManager ? buyonManager->buyonProperties.get() : nullptr;
}

void BuyonAction_NormalMode::Beaten(int32_t /*power*/) {
    BuyonAnimation* figure = buyonManager->buyonAnimation.get();
    if (figure) figure->SetParticleHit(false);
    // The giant is struck off as soon as the fight is decided, not when its object goes, so the
    // registry no longer counts it during its death.
    buyonManager->LeaveBuyonList();
    HeroStands();
    const float dying = figure ? figure->BuyonDie() : 0;
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void BuyonAction_NormalMode::Won() {
    if (BuyonAnimation* figure = buyonManager->buyonAnimation.get()) {
        figure->SetParticleHit(false);
        figure->BuyonWin();
    }
    HeroFalls();
}

void BuyonAction_NormalMode::TimeDelayForDetroyBoss() {
    if (imgPower) imgPower->SetActive(false);
    // The object has to outlive the shrinking, so its removal is left to CheckMission, which runs
    // only as the giant lands.
    DrawIntoHero([this] {
        if (PP && PP->playerAnim) PP->playerAnim->Buff_2();
        CheckMission();
    });
}

void BuyonAction_NormalMode::CheckMission() {
    // A giant swept away by the super power is still in the registry: it leaves with its object.
    if (buyonManager) buyonManager->LeaveBuyonList();
    const EnemyManager* enemies = buyonManager ? buyonManager->enemyManager.get() : nullptr;
    // With two giants listed, beating the first leaves one, so the hero walks on; beating the
    // second empties the list and wins the level. Without a registry the level is not won here.
    if (Mission() == MissionType::KillBuyon && enemies && enemies->listBuyon.empty()) {
        VariableSystem::SetDefeatGianted(VariableSystem::DefeatGianted() + 1);
        DeclareLevelWon(PP.get());
    } else {
        if (PP && PP->playerAnim) PP->playerAnim->HeroIdle();
        // Only this branch ends the duel's staging and sends the hero on; a won level does
        // neither.
        ReleaseArrival();
    }
    platform::Destroy(&gameObject());
}

}  // namespace Zenthar
