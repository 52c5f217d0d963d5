/*
 * Runs a common enemy's fight by filling in the steps that EncounterFight leaves open. The fight
 * is decided from Power, and its outcome lands in Beaten or in Won. Beaten and SweptAway take the
 * enemy off the list at once, wait for the length of its death animation and end in CheckMission,
 * which may declare the level won and then destroys the object; Won destroys nothing. The
 * disciples follow through discipleEnemy, whose entries are tested before use because they can be
 * empty.
 */
#include "encounters/abo_action_normal_mode.h"

#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/abo_animation.h"
#include "encounters/abo_manager.h"
#include "encounters/abo_properties.h"
#include "encounters/disciples_boss.h"
#include "encounters/mission_win.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr FightCourse kCourse{kCommonEnemyRule, "checkAmount", 1.3f, "TimeDelayForDetroyPlayer"};
constexpr float kWinSoundSeconds = 0.5f;

}  // namespace

platform::Ref<AboAction_NormalMode> AboAction_NormalMode::instance;

AboAction_NormalMode::AboAction_NormalMode() : EncounterFight(kCourse) {}

void AboAction_NormalMode::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

bool AboAction_NormalMode::SweptAway(PlayerManager* hero) {
    PP = hero;
    SoundMusicManager* sound = SoundMusicManager::instance.get();
    if (sound) sound->EnemyDie();
    // Must come before CheckMission: an enemy still on the list would count as undefeated and hold
    // back the level's win.
    if (aboManager) aboManager->LeaveEnemyList();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->DieBoss();
    if (PP && PP->playerProperties && aboManager && aboManager->aboProperties)
        PP->playerProperties->SetAmount(
            PowerSum(PP->playerProperties->Amount(), aboManager->aboProperties->Amount()));
    if (sound) sound->PlayerWin();
    const float dying =
        aboManager && aboManager->aboAnimation ? aboManager->aboAnimation->EnemyDie() : 0;
    // The delay lets the death animation play out before CheckMission destroys the object; with no
    // figure it is 0.
    Invoke("CheckMission", dying, [this] { CheckMission(); });
    return true;
}

void AboAction_NormalMode::StartAttack() {
    AboAnimation* figure = aboManager ? aboManager->aboAnimation.get() : nullptr;
    // Only a hero to the right of the figure has it and its disciples set to zero rotation; at the
    // same x or to the left they keep the rotation they have.
    if (PP && figure && PP->transform().position().x > figure->transform().position().x) {
        figure->transform().SetLocalEulerAngles({0, 0, 0});
        for (const auto& disciple : discipleEnemy)
            if (disciple) disciple->transform().SetLocalEulerAngles({0, 0, 0});
    }
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->AttackBoss();
    if (figure) {
        figure->SetParticleHit();
        figure->EnemyAttack();
    }
}

// No value means that the power can't be read, which differs from an enemy whose power is 0.
std::optional<int32_t> AboAction_NormalMode::Power() const {
    if (!aboManager || !aboManager->aboProperties) return std::nullopt;
    return aboManager->aboProperties->Amount();
}

void AboAction_NormalMode::Beaten(int32_t power) {
    aboManager->LeaveEnemyList();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->DieBoss();
    ShowTakenPower("+ " + std::to_string(power));
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->EnemyDie();
    // The last enemy's win plays its sound with the win itself.
    if (!AllEnemiesDefeated(aboManager->enemyManager.get()))
        Invoke("DelaySoundWin", kWinSoundSeconds, [] {
            // Looked up again after the half second instead of captured, since the sound manager
            // may be gone by then.
            if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerWin();
        });
    const float dying = aboManager->aboAnimation ? aboManager->aboAnimation->EnemyDie() : 0;
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void AboAction_NormalMode::Won() {
    if (AboAnimation* figure = aboManager->aboAnimation.get()) figure->EnemyWin();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->WinBoss();
    if (PP->playerAnim) PP->playerAnim->HeroLose();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) {
        sound->PlayerLose();
        sound->EnemyWin();
    }
}

platform::TextMesh* AboAction_NormalMode::PowerLabel() const {
    return aboManager && aboManager->aboProperties ? aboManager->aboProperties->txtamount.get()
                                                   : nullptr;
}

void AboAction_NormalMode::TimeDelayForDetroyBoss() {
    for (const auto& disciple : discipleEnemy)
        if (disciple) platform::Destroy(disciple.get());
    CheckMission();
}

void AboAction_NormalMode::CheckMission() {
    if (aboManager && AllEnemiesDefeated(aboManager->enemyManager.get())) DeclareLevelWon(PP.get());
    // Comes last because this component belongs to the object being destroyed.
    platform::Destroy(&gameObject());
}

}  // namespace Zenthar
