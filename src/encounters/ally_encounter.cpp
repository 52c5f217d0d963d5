/*
 * Runs the contact between the hero and an ally. A sweep by the super power cuts the boss, shows
 * the pop-up and destroys the ally within the call. An ordinary contact starts Unlock, which calls
 * the subclass's Action, waits, and calls its ShowPanelFight.
 */
#include "encounters/ally_encounter.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/boss_power_cut.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kWakeDelaySeconds = 0.4f;

}  // namespace

void AllyEncounter::OnTriggerEnter2D(platform::Collider2D& other) {
    auto* hero = other.gameObject().GetComponent<PlayerManager>();
    if (!hero) return;
    // Tested before `checkCollider`, so a sweep also removes an ally that has already been
    // touched.
    if (PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada) {
        CutBossPower(enemyManager.get(), cut_);
        ShowBossCut(enemyManager.get(), cut_);
        platform::Destroy(&gameObject());
        return;
    }
    if (checkCollider) return;
    PP = hero;
    PlayerAnimation* animation = hero->playerAnim.get();
    if (holdsHero_) PlayerAnimation::statePlayer = StatePlayer::Rescure;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->IncreaseStrength();
    if (animation) {
        animation->Buff_2();
        animation->OnAttack(0, false);
    }
    checkCollider = true;
    StartCoroutine(Unlock());
}

platform::Coroutine AllyEncounter::Unlock() {
    co_await platform::WaitForSeconds(kWakeDelaySeconds);
    Action();
    co_await platform::WaitForSeconds(wakeSeconds_);
    ShowPanelFight();
}

void AllyEncounter::StrikeBoss() {
    // Only the power changes here; the pop-up of the cut is not shown, as it is in a sweep.
    CutBossPower(enemyManager.get(), cut_);
    if (PlayerAnimation* animation = PP ? PP->playerAnim.get() : nullptr) animation->HeroIdle();
}

}  // namespace Zenthar
