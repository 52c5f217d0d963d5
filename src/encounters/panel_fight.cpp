/*
 * Plays the fight panel's scenes as chains of timed steps: each step sets figures, sounds and
 * effects, then schedules the next with Invoke. The ally scenes start through ShowAllyScene, which
 * remembers the ally, while the fan scene has none. The chains end in Hide, which stops the
 * running loops, settles the ally and puts the figures back. Show has to come before anything
 * moves, because it records the home positions and colour that ResetFigures restores.
 */
#include "encounters/panel_fight.h"

#include "encounters/ally_encounter.h"
#include "encounters/boss_power_cut.h"
#include "encounters/monkey_action_normal_mode.h"
#include "encounters/statue_properties.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kBackgroundSeconds = 2.5f;
constexpr float kWindSeconds = 0.25f;
constexpr float kStatueWalkSeconds = 0.5f;
constexpr float kMonkeyLeapX = -44;
constexpr float kImageFightFloorY = 240;

SoundMusicManager* Sound() {
    return SoundMusicManager::instance.get();
}

// Gives null for a missing part, which ActiveObject ignores, so callers can pass a figure without
// checking it.
platform::GameObject* ObjectOf(platform::Component* part) {
    return part ? &part->gameObject() : nullptr;
}

/// Plays `name` on track 0 of `figure`, replacing what plays there.
void Play(platform::SkeletonGraphic* figure, const std::string& name, bool loop) {
    if (figure && figure->animationState()) figure->animationState()->SetAnimation(0, name, loop);
}

// The object is switched on first, since ResetFigures leaves the effects inactive, and the stop
// before Play lets a puff already under way begin again.
void Restart(platform::ParticleSystem* particles) {
    if (!particles) return;
    particles->gameObject().SetActive(true);
    particles->Stop();
    particles->Play();
}

// Only x changes; the figure keeps its height and depth.
void SetLocalX(platform::Component* part, float x) {
    if (!part) return;
    platform::Vector3 at = part->transform().localPosition();
    at.x = x;
    part->transform().SetLocalPosition(at);
}

}  // namespace

platform::Ref<PanelFight> PanelFight::instance;

void PanelFight::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

bool PanelFight::HoldsTaps() {
    const PanelFight* panel = instance.get();
    return panel && panel->isShow;
}

void PanelFight::ActiveObject(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void PanelFight::Show() {
    // The homes are read once, before the first scene moves or tints anything. Reading them again
    // during a scene would take a shifted figure or a half-changed colour for the home state.
    if (!homesRead_) {
        homesRead_ = true;
        if (skeletonMonkey) monkeyHomeX_ = skeletonMonkey->transform().localPosition().x;
        if (statueProterties_1) chargerHomeX_ = statueProterties_1->transform().localPosition().x;
        if (changeColorImgBG) backgroundHome_ = changeColorImgBG->color();
    }
    PanelBase::Show();
    if (SoundMusicManager* sound = Sound()) sound->ReallyFight();
}

void PanelFight::ShowPanel_PlayerBlow() {
    Show();
    ActiveObject(ObjectOf(statueProterties.get()), false);
    ActiveObject(ObjectOf(bossProperties.get()), false);
    ActiveObject(ObjectOf(player.get()), true);
    StartCoroutine(Blow());
}

platform::Coroutine PanelFight::Blow() {
    co_await platform::WaitForSeconds(1.5f);
    Play(player.get(), "blow", true);
    if (platform::Animator* fire = animFire.get()) fire->SetBool(kFireGoesOut, true);
    StartCoroutine(WindSound());
    // Hide comes 2.64 s after the blow starts, about 4.14 s after the panel is shown.
    Invoke("Hide", 2.64f, [this] { Hide(); });
}

platform::Coroutine PanelFight::WindSound() {
    co_await platform::WaitForSeconds(kWindSeconds);
    // The loop has no end of its own; StopAllCoroutines in Hide ends it. At one gust every 0.25 s,
    // about ten fit in before that.
    while (true) {
        if (SoundMusicManager* sound = Sound()) sound->BlowTheWind();
        co_await platform::WaitForSeconds(kWindSeconds);
    }
}

void PanelFight::ShowAllyScene(AllyEncounter& ally) {
    // Kept until Hide, where SettleAlly takes it up. Both allies' figures are switched off below,
    // and each scene then switches on its own.
    ally_ = &ally;
    Show();
    ActiveObject(ObjectOf(player.get()), false);
    ActiveObject(ObjectOf(skeletonMonkey.get()), false);
    ActiveObject(ObjectOf(statueProterties.get()), false);
    ActiveObject(ObjectOf(statueProterties_1.get()), false);
    ActiveObject(ObjectOf(bossProperties.get()), true);
    Play(bossProperties.get(), "idle", true);
}

void PanelFight::TweenBackground() {
    if (platform::Image* background = changeColorImgBG.get())
        platform::Tween::ColorTo(*background, endColor, kBackgroundSeconds);
}

// With the delays of its steps, 0.9 + 0.6 + 1 + 2.5 + 0.34 + 0.75, the scene lasts about 6.1 s.
// The boss argument is not used.
void PanelFight::ShowPanel_BossFightStatueGohan(StatueProperties& statue,
                                                BossAction_NomalMode* /*boss*/) {
    ShowAllyScene(statue);
    TweenBackground();
    ActiveObject(ObjectOf(statueProterties.get()), true);
    Play(statueProterties.get(), "idle_tuong_unlook", true);
    if (!statueProterties) return;
    Invoke("SheakScreen", 0.9f, [this] { SheakScreen(); });
}

void PanelFight::SheakScreen() {
    ActiveObject(ObjectOf(particleSmoke.get()), true);
    ActiveObject(breakLane.get(), true);
    if (SoundMusicManager* sound = Sound()) sound->StatueWalk();
    ActiveObject(sheakScreen.get(), true);
    Invoke("Action", 0.6f, [this] { Action(); });
}

void PanelFight::Action() {
    Play(statueProterties.get(), "idle_be_da", true);
    ActiveObject(ObjectOf(statueProterties_1.get()), true);
    Play(statueProterties_1.get(), "attack", true);
    StartCoroutine(StatueWalk());
    if (statueProterties_1)
        platform::Tween::LocalMoveX(statueProterties_1->transform(), kChargeX, 1);
    // The same 1 s as the slide above, so the charger reaches kChargeX as the boss begins to
    // strike.
    Invoke("Fight", 1, [this] { Fight(); });
}

platform::Coroutine PanelFight::StatueWalk() {
    while (true) {
        // Switched off and on again so that the shake is enabled afresh at each footfall, every
        // 0.5 s.
        ActiveObject(sheakScreen.get(), false);
        ActiveObject(sheakScreen.get(), true);
        if (SoundMusicManager* sound = Sound()) sound->StatueWalk();
        co_await platform::WaitForSeconds(kStatueWalkSeconds);
    }
}

void PanelFight::Fight() {
    if (SoundMusicManager* sound = Sound()) sound->Fight();
    // Ends the StatueWalk loop, whose footsteps and shaking would otherwise run on through the
    // fight.
    StopAllCoroutines();
    Play(bossProperties.get(), "attack", true);
    Play(statueProterties_1.get(), "attack", true);
    Invoke("StatueComeBack", 2.5f, [this] { StatueComeBack(); });
}

void PanelFight::StatueComeBack() {
    Play(bossProperties.get(), "idle", true);
    // The charger vanishes in the same step in which the pedestal statue starts its return
    // animation, so the two figures pass for one.
    ActiveObject(ObjectOf(statueProterties_1.get()), false);
    Play(statueProterties.get(), "quay_lai", false);
    Invoke("Idle", 0.34f, [this] { Idle(); });
}

void PanelFight::Idle() {
    if (SoundMusicManager* sound = Sound()) sound->PlayerWin();
    Play(statueProterties.get(), "idle_tuong_unlook", true);
    Invoke("Hide", 0.75f, [this] { Hide(); });
}

// The steps' delays, 0.6 + 0.2 + 0.5 + 2.5 + 0.5, make a scene of about 4.3 s. The boss argument
// is not used.
void PanelFight::ShowPanel_BossFightMonkey(MonkeyAction_NormalMode& monkey,
                                           BossAction_NomalMode* /*boss*/) {
    ShowAllyScene(monkey);
    if (SoundMusicManager* sound = Sound()) sound->MonkeyGong();
    ActiveObject(ObjectOf(skeletonMonkey.get()), true);
    Play(skeletonMonkey.get(), idle, true);
    Invoke("JumpUp", 0.6f, [this] { JumpUp(); });
}

void PanelFight::JumpUp() {
    TweenBackground();
    Play(skeletonMonkey.get(), nhay, false);
    if (skeletonMonkey)
        platform::Tween::LocalMoveX(skeletonMonkey->transform(), kMonkeyLeapX, 0.2f).SetDelay(0.2f);
    // JumpDown runs while the first slide still waits out its delay. That slide lasts from 0.2 to
    // 0.4 s after this step, and the one JumpDown adds, with its own delay, from 0.4 to 0.6 s, so
    // they join without overlapping.
    Invoke("JumpDown", 0.2f, [this] { JumpDown(); });
}

void PanelFight::JumpDown() {
    if (SoundMusicManager* sound = Sound()) sound->MonkeyXuong();
    if (skeletonMonkey)
        platform::Tween::LocalMoveX(skeletonMonkey->transform(), kMonkeyLandX, 0.2f).SetDelay(0.2f);
    // The landing slide ends 0.4 s from here, which leaves 0.1 s before the attack.
    Invoke("AttackBoss", 0.5f, [this] { AttackBoss(); });
}

void PanelFight::AttackBoss() {
    ActiveObject(ObjectOf(particleSmoke_Monkey.get()), true);
    if (SoundMusicManager* sound = Sound()) sound->StatueWalk();
    ActiveObject(sheakScreen.get(), true);
    Play(bossProperties.get(), "attack", true);
    // AddAnimation queues skill_3 behind the leap on track 0, where Play would cut the leap off.
    if (platform::SkeletonGraphic* monkey = skeletonMonkey.get();
        monkey && monkey->animationState())
        monkey->animationState()->AddAnimation(0, skill_3, false, 2);
    // Brings the dust up a second time during the attack, 0.75 s before StopAttack.
    Invoke("smoke", 1.75f, [this] { smoke(); });
    Invoke("StopAttack", 2.5f, [this] { StopAttack(); });
}

void PanelFight::smoke() {
    Restart(particleSmoke_Monkey.get());
}

void PanelFight::StopAttack() {
    Play(skeletonMonkey.get(), win, false);
    if (SoundMusicManager* sound = Sound()) sound->PlayerSuccessMission();
    Play(bossProperties.get(), "idle", true);
    Play(skeletonMonkey.get(), idle, true);
    Invoke("Hide", 0.5f, [this] { Hide(); });
}

void PanelFight::Hide() {
    // Needed for the endless loops, such as WindSound, which would otherwise sound on after the
    // scene.
    StopAllCoroutines();
    PanelBase::Hide();
    SettleAlly();
    ResetFigures();
}

void PanelFight::SettleAlly() {
    AllyEncounter* ally = ally_.get();
    // Cleared before the ally is settled, so another Hide finds none and cannot settle it twice.
    ally_ = nullptr;
    if (!ally) return;
    ally->SceneEnded();
    ShowBossCut(ally->enemyManager.get(), ally->Cut());
    // Destroyed last, because the lines above still read the ally's manager and cut.
    platform::Destroy(&ally->gameObject());
}

void PanelFight::ResetFigures() {
    SetLocalX(skeletonMonkey.get(), monkeyHomeX_);
    SetLocalX(statueProterties_1.get(), chargerHomeX_);
    // The allies show only in their own scenes: the fan scene shows neither.
    ActiveObject(ObjectOf(skeletonMonkey.get()), false);
    ActiveObject(ObjectOf(statueProterties_1.get()), false);
    if (changeColorImgBG) {
        // The tween is ended first, or one still running would tint the background again after its
        // colour is restored.
        platform::Tween::KillAll(*changeColorImgBG);
        changeColorImgBG->SetColor(backgroundHome_);
    }
    ActiveObject(ObjectOf(particleSmoke.get()), false);
    ActiveObject(ObjectOf(particleSmoke_Monkey.get()), false);
    ActiveObject(breakLane.get(), false);
    ActiveObject(sheakScreen.get(), false);
    // The fire lights again for the next fan scene.
    if (platform::Animator* fire = animFire.get()) fire->SetBool(kFireGoesOut, false);
}

platform::Coroutine PanelFight::TranformImageFight() {
    // From a y of 300 this takes 60 steps of 1 unit, at least 0.0125 s apart. The image is checked
    // again each round, as it may be gone after a wait.
    while (imgFight && imgFight->transform().localPosition().y > kImageFightFloorY) {
        imgFight->transform().SetLocalPosition({0, imgFight->transform().localPosition().y - 1, 0});
        co_await platform::WaitForSeconds(0.0125f);
    }
}

}  // namespace Zenthar
