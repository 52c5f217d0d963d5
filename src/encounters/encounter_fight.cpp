/*
 * Drives a fight from first contact to its outcome, leaving the figures to the derived kind.
 * Contact stores the hero in `PP`, which the later steps read, and `Action` starts both attacks
 * and schedules `Decide`. That step compares the powers, then either hands the hero his reward and
 * calls `Beaten`, or calls `Won` and schedules the hero's removal.
 */
#include "encounters/encounter_fight.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "board/power_label.h"
#include "encounters/mission_win.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/text_mesh.h"
#include "presentation/effect_power.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kHeroRemovalSeconds = 1.5f;
constexpr platform::Color kBlue{0, 0, 1, 1};

}  // namespace

void EncounterFight::OnTriggerEnter2D(platform::Collider2D& other) {
    PlayerManager* hero = other.gameObject().GetComponent<PlayerManager>();
    // This comes before the one-shot check, so a sweep can still happen after a fight has begun;
    // when it succeeds, neither `PP` nor the flag is touched here.
    if (PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada && SweptAway(hero)) return;
    if (CheckCollider) return;
    PP = hero;
    Action();
    CheckCollider = true;
}

void EncounterFight::Action() {
    StartAttack();
    PartLabels();
    if (PP && PP->playerAnim) PP->playerAnim->OnAttack(VariableSystem::_Wepon());
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->Fight();
    Invoke(course_.decisionStep, course_.decisionSeconds, [this] { Decide(); });
}

// Both powers are read now rather than at contact, so changes made during the delay count. Under
// the common enemy rule a hero of 10 meeting -7 wins, since 10 > 7, and ends with 10 + (-7) = 3.
void EncounterFight::Decide() {
    const std::optional<int32_t> power = Power();
    if (!PP || !PP->playerProperties || !power) return;
    const FightOutcome outcome = DecideFight(course_.rule, PP->playerProperties->Amount(), *power);
    if (outcome.heroWins) {
        // The reward is stored before `Beaten` runs, which therefore gets the kind's power as an
        // argument.
        PP->playerProperties->SetAmount(outcome.heroPower);
        TakeLabel();
        Beaten(*power);
        return;
    }
    Won();
    Invoke(course_.heroRemovalStep, kHeroRemovalSeconds, [this] { RemoveHeroAndLose(PP.get()); });
}

platform::TextMesh* EncounterFight::HeroLabel() const {
    return PP && PP->playerProperties ? PP->playerProperties->txtamount.get() : nullptr;
}

void EncounterFight::PartLabels() const {
    platform::TextMesh* own = PowerLabel();
    platform::TextMesh* hero = HeroLabel();
    if (!own || !hero) return;
    // The label offset follows the hero's side: at x = 2 against 5 he gets -1 and the kind 1.
    // Equal x counts as the right.
    const float side = PP->transform().position().x < transform().position().x ? -1.0f : 1.0f;
    StandAside(*hero, side);
    StandAside(*own, -side);
}

void EncounterFight::TakeLabel() const {
    if (platform::TextMesh* hero = HeroLabel()) StandOver(*hero);
    if (platform::TextMesh* own = PowerLabel()) own->gameObject().SetActive(false);
}

void EncounterFight::ShowTakenPower(const std::string& text) const {
    PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr;
    if (!hero) return;
    if (hero->effectPower) hero->effectPower->ShowPowerPlus(text, kBlue);
    hero->Buff_2();
    hero->HeroIdle();
}

}  // namespace Zenthar
