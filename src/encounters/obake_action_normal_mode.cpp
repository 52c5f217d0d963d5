#include "encounters/obake_action_normal_mode.h"

#include <cstdlib>
#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/abo_manager.h"
#include "encounters/enemy_manager.h"
#include "encounters/mission_win.h"
#include "encounters/obake_animation.h"
#include "encounters/obake_manager.h"
#include "encounters/obake_properties.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/base/color.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "presentation/effect_power.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kDecisionSeconds = 1.3f;
constexpr float kHeroRemovalSeconds = 1.5f;
constexpr float kShrinkSeconds = 1;
constexpr float kFlySeconds = 0.75f;
constexpr platform::Color kBlue{0, 0, 1, 1};

SoundMusicManager* Sound() {
    return SoundMusicManager::instance.get();
}

/// Draws a ghost figure just above the hero's figure, as it flies into him.
void DrawAboveHero(ObakeAnimation* ghost, int heroOrder) {
    if (!ghost) return;
    if (auto* figure = ghost->gameObject().GetComponent<platform::SkeletonAnimation>())
        figure->sortingOrder = heroOrder + 1;
}

}  // namespace

void ObakeAction_NormalMode::OnTriggerEnter2D(platform::Collider2D& other) {
    if (CheckCollider) return;
    PP = other.gameObject().GetComponent<PlayerManager>();
    ObakeAnimation* figure = obakeManager ? obakeManager->obakeAnimation.get() : nullptr;
    if (figure) {
        figure->SetParticleHit();
        figure->Attack();
    }
    for (const auto& ghost : listObake)
        if (ghost) ghost->Attack();
    if (PP && PP->playerAnim) PP->playerAnim->OnAttack(VariableSystem::_Wepon());
    if (SoundMusicManager* sound = Sound()) sound->Fight();
    Invoke("checkAmount", kDecisionSeconds, [this] { checkAmount(); });
    CheckCollider = true;
}

void ObakeAction_NormalMode::checkAmount() {
    if (!PP || !PP->playerProperties || !obakeManager || !obakeManager->obakeProperties) return;
    const int32_t hero = PP->playerProperties->Amount();
    const int32_t enemy = obakeManager->obakeProperties->Amount();
    if (hero > std::abs(enemy))
        HeroWins(hero, enemy);
    else
        HeroLoses();
}

void ObakeAction_NormalMode::HeroWins(int32_t hero, int32_t enemy) {
    PP->playerProperties->SetAmount(hero + enemy);
    PlayerAnimation* heroFigure = PP->playerAnim.get();
    if (heroFigure && heroFigure->effectPower)
        heroFigure->effectPower->ShowPowerPlus("+" + std::to_string(enemy), kBlue);
    if (EnemyManager* enemies = EnemyManager::instance.get())
        std::erase(enemies->listEnemy, aboManager);
    if (heroFigure) {
        heroFigure->Buff_2();
        heroFigure->HeroIdle();
    }
    if (SoundMusicManager* sound = Sound()) {
        sound->EnemyLose();
        sound->PlayerWin();
    }
    for (const auto& ghost : listObake)
        if (ghost) ghost->Die();
    const float gone = obakeManager->obakeAnimation ? obakeManager->obakeAnimation->Die() : 0;
    Invoke("TimeDelayForDestroyObake", gone, [this] { TimeDelayForDestroyObake(); });
}

void ObakeAction_NormalMode::TimeDelayForDestroyObake() {
    if (CanvasHP) CanvasHP->SetActive(false);
    PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr;
    const auto* heroFigure =
        hero ? hero->gameObject().GetComponent<platform::SkeletonAnimation>() : nullptr;
    const int heroOrder = heroFigure ? heroFigure->sortingOrder : 0;
    DrawAboveHero(obakeManager->obakeAnimation.get(), heroOrder);
    for (const auto& ghost : listObake) DrawAboveHero(ghost.get(), heroOrder);
    platform::Tween::Scale(transform(), {0, 0, 0}, kShrinkSeconds);
    const platform::Vector3 to = hero && hero->PosItemMoveTo
                                     ? hero->PosItemMoveTo->transform().position()
                                     : transform().position();
    platform::Tween::Move(transform(), to, kFlySeconds).OnComplete([this] {
        if (SoundMusicManager* sound = Sound()) sound->IncreaseStrength();
        if (PlayerAnimation* absorbing = PP ? PP->playerAnim.get() : nullptr) {
            absorbing->GetItem();
            absorbing->Buff_2();
        }
        CheckMission();
        platform::Destroy(&gameObject());
    });
}

void ObakeAction_NormalMode::CheckMission() {
    if (AllEnemiesDefeated()) DeclareLevelWon();
}

void ObakeAction_NormalMode::HeroLoses() {
    if (ObakeAnimation* figure = obakeManager->obakeAnimation.get()) figure->Win();
    for (const auto& ghost : listObake)
        if (ghost) ghost->Win();
    if (SoundMusicManager* sound = Sound()) sound->PlayerLose();
    Invoke("TimeDelayForDestroyPlayer", kHeroRemovalSeconds,
           [this] { TimeDelayForDestroyPlayer(); });
}

void ObakeAction_NormalMode::TimeDelayForDestroyPlayer() {
    RemoveHeroAndLose(PP.get());
}

}  // namespace Zenthar
