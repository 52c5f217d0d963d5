#include "encounters/abo_action_normal_mode.h"

#include <cstdlib>
#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/abo_animation.h"
#include "encounters/abo_manager.h"
#include "encounters/abo_properties.h"
#include "encounters/disciples_boss.h"
#include "encounters/enemy_manager.h"
#include "encounters/mission_win.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "presentation/effect_power.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kDecisionSeconds = 1.3f;
constexpr float kWinSoundSeconds = 0.5f;
constexpr float kHeroRemovalSeconds = 1.5f;
constexpr platform::Color kBlue{0, 0, 1, 1};

SoundMusicManager* Sound() {
    return SoundMusicManager::instance.get();
}

}  // namespace

platform::Ref<AboAction_NormalMode> AboAction_NormalMode::instance;

void AboAction_NormalMode::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void AboAction_NormalMode::OnTriggerEnter2D(platform::Collider2D& other) {
    if (PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada) {
        PP = other.gameObject().GetComponent<PlayerManager>();
        SweptContact();
        return;
    }
    if (CheckCollider) return;
    PP = other.gameObject().GetComponent<PlayerManager>();
    AboAnimation* figure = aboManager ? aboManager->aboAnimation.get() : nullptr;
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
    if (PP && PP->playerAnim) PP->playerAnim->OnAttack(VariableSystem::_Wepon());
    if (SoundMusicManager* sound = Sound()) sound->Fight();
    Invoke("checkAmount", kDecisionSeconds, [this] { checkAmount(); });
    CheckCollider = true;
}

void AboAction_NormalMode::SweptContact() {
    if (SoundMusicManager* sound = Sound()) sound->EnemyDie();
    LeaveEnemyList();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->DieBoss();
    if (PP && PP->playerProperties && aboManager && aboManager->aboProperties)
        PP->playerProperties->SetAmount(PP->playerProperties->Amount() +
                                        aboManager->aboProperties->Amount());
    if (SoundMusicManager* sound = Sound()) sound->PlayerWin();
    const float dying =
        aboManager && aboManager->aboAnimation ? aboManager->aboAnimation->EnemyDie() : 0;
    Invoke("CheckMission", dying, [this] { CheckMission(); });
}

void AboAction_NormalMode::checkAmount() {
    if (!PP || !PP->playerProperties || !aboManager || !aboManager->aboProperties) return;
    const int32_t hero = PP->playerProperties->Amount();
    const int32_t enemy = aboManager->aboProperties->Amount();
    if (hero > std::abs(enemy))
        HeroWins(hero, enemy);
    else
        HeroLoses();
}

void AboAction_NormalMode::HeroWins(int32_t hero, int32_t enemy) {
    PP->playerProperties->SetAmount(hero + enemy);
    LeaveEnemyList();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->DieBoss();
    PlayerAnimation* heroFigure = PP->playerAnim.get();
    if (heroFigure && heroFigure->effectPower)
        heroFigure->effectPower->ShowPowerPlus("+ " + std::to_string(enemy), kBlue);
    if (heroFigure) {
        heroFigure->Buff_2();
        heroFigure->HeroIdle();
    }
    if (SoundMusicManager* sound = Sound()) sound->EnemyDie();
    // The last enemy's win plays its sound with the win itself.
    if (!AllEnemiesDefeated())
        Invoke("DelaySoundWin", kWinSoundSeconds, [] {
            if (SoundMusicManager* sound = Sound()) sound->PlayerWin();
        });
    const float dying = aboManager->aboAnimation ? aboManager->aboAnimation->EnemyDie() : 0;
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void AboAction_NormalMode::HeroLoses() {
    if (AboAnimation* figure = aboManager->aboAnimation.get()) figure->EnemyWin();
    for (const auto& disciple : discipleEnemy)
        if (disciple) disciple->WinBoss();
    if (PP->playerAnim) PP->playerAnim->HeroLose();
    if (SoundMusicManager* sound = Sound()) {
        sound->PlayerLose();
        sound->EnemyWin();
    }
    Invoke("TimeDelayForDetroyPlayer", kHeroRemovalSeconds, [this] { TimeDelayForDetroyPlayer(); });
}

void AboAction_NormalMode::LeaveEnemyList() {
    if (EnemyManager* enemies = EnemyManager::instance.get())
        std::erase(enemies->listEnemy, aboManager);
}

void AboAction_NormalMode::TimeDelayForDetroyBoss() {
    for (const auto& disciple : discipleEnemy)
        if (disciple) platform::Destroy(disciple.get());
    CheckMission();
}

void AboAction_NormalMode::CheckMission() {
    if (AllEnemiesDefeated()) DeclareLevelWon();
    platform::Destroy(&gameObject());
}

void AboAction_NormalMode::TimeDelayForDetroyPlayer() {
    RemoveHeroAndLose(PP.get());
}

}  // namespace Zenthar
