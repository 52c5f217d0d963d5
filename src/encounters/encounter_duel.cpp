/*
 * Stages a duel between the hero and a strong enemy and clears it away again. SetUpDuel fixes the
 * fighting places and brings up bars and camera, StepApart sends both outward, and Update walks
 * them out, turns them and walks them in before calling Action. ReleaseArrival undoes the staging
 * and lets the hero walk on. The shared `staged_` names the enemy whose duel is on, and taps are
 * held while it is set.
 */
#include "encounters/encounter_duel.h"

#include "board/play_screen.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_move.h"
#include "board/player_properties.h"
#include "encounters/duel_power.h"
#include "encounters/panel_blood_bar.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "presentation/move_towards.h"
#include "presentation/zoom_camera.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kFightHalfGap = 0.25f;
constexpr float kApartHalfGap = 0.5f;
constexpr float kStepSpeed = 0.5f;
constexpr float kShrinkSeconds = 1;

}  // namespace

platform::Ref<EncounterDuel> EncounterDuel::staged_;

bool EncounterDuel::HoldsTaps() {
    return staged_.get() != nullptr;
}

void EncounterDuel::SetUpDuel() {
    staged_ = this;
    if (PP && PP->playerProperties && PP->playerProperties->txtamount)
        PP->playerProperties->txtamount->gameObject().SetActive(false);
    if (PlayScreen* screen = PlayScreen::current.get()) screen->ShowPanelBoodBar();
    const platform::Vector3 at = transform().position();
    if (ZoomCamera* camera = ZoomCamera::instance.get()) {
        camera->ZoomInCamera();
        // Only x and y follow the enemy; the camera keeps its own depth.
        camera->TranformCamera({at.x, at.y, camera->mainCam->transform().position().z});
    }
    // Each fighter keeps its side. With the enemy at x 2 and the hero at 3, side is 1: the enemy
    // will fight at 1.75 and the hero at 2.25. Equal x counts as the hero standing on the right.
    const float side = PP && PP->transform().position().x >= at.x ? 1.0f : -1.0f;
    currentPos = {at.x - side * kFightHalfGap, at.y, at.z};
    currentPos_Hero = {at.x + side * kFightHalfGap, at.y, at.z};
}

void EncounterDuel::StepApart() {
    // The hero's walk is halted so that it does not pull against the steps; ReleaseArrival takes
    // it up again.
    if (PlayerMove* move = PlayerMove::instance.get()) move->isMove = false;
    const platform::Vector3 at = transform().position();
    const bool left = PP && PP->transform().position().x < at.x;
    const float side = left ? -1.0f : 1.0f;
    // With the same enemy at 2 and hero at 3, the hero steps out to 2.5 and the enemy to 1.5.
    tmp = {at.x + side * kApartHalfGap, at.y, at.z};
    tmp1 = {at.x - side * kApartHalfGap, at.y, at.z};
    if (PP && PP->playerAnim) PP->playerAnim->SetFlipX(left);
    // A hero on the left sends the enemy to the right, so it faces right, away from him, until
    // TurnAround.
    FaceRight(left);
    isMove1 = true;
}

bool EncounterDuel::StepToward(platform::Vector3 hero, platform::Vector3 enemy) {
    const float step = kStepSpeed * platform::Time::deltaTime();
    platform::Transform& heroAt = PP->transform();
    heroAt.SetPosition(MoveTowards(heroAt.position(), hero, step));
    transform().SetPosition(MoveTowards(transform().position(), enemy, step));
    // Both have to arrive before the leg counts as done. The comparison is exact, so it depends on
    // MoveTowards ending on the target itself. PP must be set, which Update checks.
    return heroAt.position() == hero && transform().position() == enemy;
}

void EncounterDuel::Update() {
    if (!PP) return;
    if (isMove1 && StepToward(tmp, tmp1)) {
        if (PP->playerAnim) PP->playerAnim->SetFlipX(!PP->playerAnim->GetFlipX());
        TurnAround();
        isMove1 = false;
        // The way back in begins within this same update. It covers 0.25 units at 0.5 units a
        // second, about half a second.
        isMove2 = true;
    }
    if (isMove2 && StepToward(currentPos_Hero, currentPos)) {
        if (PanelBloodBar* bars = PanelBloodBar::instance.get()) bars->SliderBooldBar();
        // Clearing `isMove2` afterwards makes this start the fight once for each staging.
        Action();
        isMove2 = false;
    }
}

std::optional<int32_t> EncounterDuel::Power() const {
    if (const DuelPower* power = Strength()) return power->Amount();
    // No value means the enemy has no power to compare, which is different from a power of 0.
    return std::nullopt;
}

platform::TextMesh* EncounterDuel::PowerLabel() const {
    const DuelPower* power = Strength();
    return power ? power->txtamount.get() : nullptr;
}

void EncounterDuel::HeroStands() const {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->BossLose();
    if (PP && PP->playerAnim) PP->playerAnim->HeroIdle();
}

void EncounterDuel::HeroFalls() const {
    if (PP && PP->playerAnim) PP->playerAnim->HeroLose();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) {
        sound->PlayerLose();
        sound->BossWin();
    }
}

void EncounterDuel::DrawIntoHero(std::function<void()> landed) {
    PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr;
    auto* figure = GetComponent<platform::SkeletonAnimation>();
    const auto* heroFigure = hero ? hero->GetComponent<platform::SkeletonAnimation>() : nullptr;
    // One order above the hero, so the shrinking figure is drawn in front of him.
    if (figure && heroFigure) figure->sortingOrder = heroFigure->sortingOrder + 1;
    platform::Tween flight = platform::Tween::Scale(transform(), {0, 0, 0}, kShrinkSeconds);
    // Scale and move both take 1 s. `landed` hangs on the move when the hero has a pick-up point
    // and on the scale otherwise, so it is attached to just one of them.
    if (hero && hero->PosItemMoveTo)
        flight = platform::Tween::Move(transform(), hero->PosItemMoveTo->transform().position(),
                                       kShrinkSeconds);
    if (landed) flight.OnComplete(std::move(landed));
}

void EncounterDuel::ReleaseArrival() {
    // A fight that was never staged skips bars and camera, and leaves another enemy's duel alone,
    // but the hero is still released below.
    if (staged_.get() == this) {
        staged_ = nullptr;
        if (PanelBloodBar* bars = PanelBloodBar::instance.get()) bars->Hide();
        if (ZoomCamera* camera = ZoomCamera::instance.get()) camera->ZoomOutCamera();
    }
    // The trigger goes before the hero walks on, so that this enemy is not met again.
    if (auto* body = GetComponent<platform::Collider2D>()) platform::Destroy(body);
    if (PP && PP->playerProperties && PP->playerProperties->txtamount)
        PP->playerProperties->txtamount->gameObject().SetActive(true);
    PlayerMove* move = PlayerMove::instance.get();
    // Only a halted walk is resumed, toward the target and at the speed it already had.
    if (move && !move->isMove) move->StartMoveTarget(move->target, move->speed);
}

}  // namespace Zenthar
