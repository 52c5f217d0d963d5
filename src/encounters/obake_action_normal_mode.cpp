/*
 * Runs the fight of a ghost enemy whose main figure and the followers in `listObake` attack, win
 * and die together, while one power in `obakeManager` counts for them all. The base fight calls
 * `StartAttack`, then either `Beaten` or `Won`. A defeat goes in stages: the enemy leaves its list
 * at once, the death animation plays, the group flies into the hero, and only then is the mission
 * checked and the object destroyed.
 */
#include "encounters/obake_action_normal_mode.h"

#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/abo_manager.h"
#include "encounters/mission_win.h"
#include "encounters/obake_animation.h"
#include "encounters/obake_manager.h"
#include "encounters/obake_properties.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/core/transform.h"
#include "presentation/plus_text.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

// The fight is decided 1.3 s after it starts; a beaten hero is removed 1.5 s after that, 2.8 s in
// all.
constexpr FightCourse kCourse{kCommonEnemyRule, "checkAmount", 1.3f, "TimeDelayForDestroyPlayer"};
constexpr float kShrinkSeconds = 1;
constexpr float kFlySeconds = 0.75f;

/// Draws a ghost figure just above the hero's figure, as it flies into him.
void DrawAboveHero(ObakeAnimation* ghost, int heroOrder) {
    if (!ghost) return;
    if (auto* figure = ghost->gameObject().GetComponent<platform::SkeletonAnimation>())
        figure->sortingOrder = heroOrder + 1;
}

}  // namespace

ObakeAction_NormalMode::ObakeAction_NormalMode() : EncounterFight(kCourse) {}

void ObakeAction_NormalMode::StartAttack() {
    ObakeAnimation* figure = obakeManager ? obakeManager->obakeAnimation.get() : nullptr;
    if (figure) {
        figure->SetParticleHit();
        figure->Attack();
    }
    for (const auto& ghost : listObake)
        if (ghost) ghost->Attack();
}

// Returning nothing when a part is missing stops the decision, which is why `Beaten` and `Won` use
// `obakeManager` without checking it.
std::optional<int32_t> ObakeAction_NormalMode::Power() const {
    if (!obakeManager || !obakeManager->obakeProperties) return std::nullopt;
    return obakeManager->obakeProperties->Amount();
}

void ObakeAction_NormalMode::Beaten(int32_t power) {
    ShowTakenPower(PlusText(power));
    // Leaving the list now is what lets `CheckMission` find it empty later, if this was the last
    // common enemy.
    if (aboManager) aboManager->LeaveEnemyList();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) {
        sound->EnemyLose();
        sound->PlayerWin();
    }
    for (const auto& ghost : listObake)
        if (ghost) ghost->Die();
    // `Die` gives the delay before the flight; with no main figure it is 0 and the flight is
    // scheduled without a wait.
    const float gone = obakeManager->obakeAnimation ? obakeManager->obakeAnimation->Die() : 0;
    Invoke("TimeDelayForDestroyObake", gone, [this] { TimeDelayForDestroyObake(); });
}

void ObakeAction_NormalMode::TimeDelayForDestroyObake() {
    if (CanvasHP) CanvasHP->SetActive(false);
    PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr;
    const auto* heroFigure =
        hero ? hero->gameObject().GetComponent<platform::SkeletonAnimation>() : nullptr;
    // With the hero drawn at order 5 the ghosts get 6; without a hero figure they get 1.
    const int heroOrder = heroFigure ? heroFigure->sortingOrder : 0;
    DrawAboveHero(obakeManager->obakeAnimation.get(), heroOrder);
    for (const auto& ghost : listObake) DrawAboveHero(ghost.get(), heroOrder);
    platform::Tween::Scale(transform(), {0, 0, 0}, kShrinkSeconds);
    // Without a pick-up point the target is the object's own position, so the tween still
    // completes and the ending below still runs.
    const platform::Vector3 to = hero && hero->PosItemMoveTo
                                     ? hero->PosItemMoveTo->transform().position()
                                     : transform().position();
    // The flight takes 0.75 s against 1 s for the shrink, so its completion decides when the
    // object goes.
    platform::Tween::Move(transform(), to, kFlySeconds).OnComplete([this] {
        if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->IncreaseStrength();
        if (PlayerAnimation* absorbing = PP ? PP->playerAnim.get() : nullptr) {
            absorbing->GetItem();
            absorbing->Buff_2();
        }
        // The win is declared before the object is destroyed, because the check reads this
        // component's `aboManager` and `PP`.
        CheckMission();
        platform::Destroy(&gameObject());
    });
}

void ObakeAction_NormalMode::CheckMission() {
    if (aboManager && AllEnemiesDefeated(aboManager->enemyManager.get())) DeclareLevelWon(PP.get());
}

platform::TextMesh* ObakeAction_NormalMode::PowerLabel() const {
    return obakeManager && obakeManager->obakeProperties
               ? obakeManager->obakeProperties->txtAmount.get()
               : nullptr;
}

// Only the win poses and the losing sound belong here; the base schedules the hero's removal right
// after this returns.
void ObakeAction_NormalMode::Won() {
    if (ObakeAnimation* figure = obakeManager->obakeAnimation.get()) figure->Win();
    for (const auto& ghost : listObake)
        if (ghost) ghost->Win();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerLose();
}

}  // namespace Zenthar
