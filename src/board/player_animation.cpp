/*
 * Turns requests from the rest of the game into clips on the hero's figure and records in
 * statePlayer what he is doing, which decides whether taps are taken. One-shot clips either go
 * through PlayThenIdle, which schedules the return to idle, or straight to SetAnimation, which
 * leaves the next pose to the caller. A weapon's combo is queued on the animation track while a
 * coroutine plays its later sounds on the same delays.
 */
#include "board/player_animation.h"

#include <algorithm>

#include "platform/anim/animation_state.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "presentation/random_anim.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

// When the second and the third hit of a combo start, each after the one before it.
constexpr float kSecondHitSeconds = 0.45f;
// Counted from the start of the combo, the third hit falls at 0.45 + 0.567 = 1.017 seconds.
constexpr float kThirdHitSeconds = 0.567f;
constexpr float kBuffLoopSeconds = 0.7f;

void PauseEffect(const platform::Ref<platform::ParticleSystem>& effect) {
    if (effect) effect->Pause();
}

void PlayEffect(const platform::Ref<platform::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

// Being static, the state outlives the hero object; PlayerMove::Awake sets it back to Idle.
StatePlayer PlayerAnimation::statePlayer = StatePlayer::Idle;

void PlayerAnimation::Start() {
    SetupAnimation::Start();
    for (const auto* effect : {&buff_1, &buff_1_loop, &buff_2, &power_1, &power_2})
        PauseEffect(*effect);
    // A stored name that matches no weapon leaves the hand slot as it is.
    if (const auto weapon = platform::EnumFromName<Weapon>(VariableSystem::_Wepon()))
        SetSlot(*weapon);
}

// The return to idle is timed by the clip's length, which is also handed back so that callers can
// time their own next step. Only Run is checked when the timer fires; another state gives way to
// Idle.
float PlayerAnimation::PlayThenIdle(const std::string& name) {
    SetAnimation(name, false);
    const float length = AnimationLength(name);
    Invoke("HeroIdle", length, [this] {
        // A run begun meanwhile (to the next node, or a duel's walk) keeps the hero busy:
        // standing him idle would slide him in the idle pose and let a tap take him off it.
        if (statePlayer != StatePlayer::Run) HeroIdle();
    });
    return length;
}

void PlayerAnimation::OnRun() {
    SetAnimation(RandomAnim::randomAnim(heroRun), true);
    statePlayer = StatePlayer::Run;
}

// Besides the pose, this makes the hero ready for taps again and switches off the healing effect
// that BuffHeal switched on.
void PlayerAnimation::HeroIdle() {
    SetAnimation(heroIdle, true);
    statePlayer = StatePlayer::Idle;
    if (buffHealing) buffHealing->SetActive(false);
}

// Changes the pose alone: statePlayer stays as it was, so a hero who is busy stays closed to taps.
void PlayerAnimation::HeroIdle_1() {
    SetAnimation(heroIdle, true);
}

void PlayerAnimation::HeroBlow() {
    SetAnimation(blow, true);
}

// The Win state lasts as long as the clip, after which PlayThenIdle's timer sets Idle. HeroLose
// schedules no such return, so its state stays.
void PlayerAnimation::HeroWin() {
    statePlayer = StatePlayer::Win;
    PlayThenIdle(RandomAnim::randomAnim(heroAnimWin));
}

void PlayerAnimation::HeroLose() {
    SetAnimation(RandomAnim::randomAnim(heroAnimLose), false);
    statePlayer = StatePlayer::Lose;
}

float PlayerAnimation::HeroRescure() {
    statePlayer = StatePlayer::Rescure;
    return PlayThenIdle(heroRescureOlong);
}

void PlayerAnimation::GetItem() {
    PlayThenIdle(getItem);
}

// No idle follows by itself: the caller uses the returned length to decide when to go on.
float PlayerAnimation::Get_Fan() {
    SetAnimation(heroGetFan, false);
    return AnimationLength(heroGetFan);
}

void PlayerAnimation::Idle_CamQuat() {
    SetAnimation(idle_CamQuat, true);
}

float PlayerAnimation::Fire() {
    return PlayThenIdle(fire);
}

float PlayerAnimation::FireDie() {
    SetAnimation(fireDie, false);
    return AnimationLength(fireDie);
}

// A name that matches no weapon is treated as kiem and gets the default list.
const std::vector<std::string>& PlayerAnimation::AttackListOf(const std::string& weapon) const {
    switch (platform::EnumFromName<Weapon>(weapon).value_or(Weapon::kiem)) {
        case Weapon::DinhBa:
            return heroAttack_Trident;
        case Weapon::BanTayDongXuong:
            return heroAttack_Punch;
        case Weapon::Whis:
            return heroAttack_Whis;
        default:
            return heroAnimaAttack;
    }
}

void PlayerAnimation::OnAttack(const std::string& weapon) {
    // A copy, so the shuffle below leaves the weapon's authored order intact for the overload that
    // picks by index.
    list = AttackListOf(weapon);
    statePlayer = StatePlayer::Attack;
    // A random order: every entry gets a random key and the list is sorted by key.
    std::vector<std::pair<float, std::string>> keyed;
    for (const std::string& name : list)
        keyed.emplace_back(platform::Random::Range(0.0f, 1.0f), name);
    // Keys 0.8, 0.1 and 0.5 for attacks A, B and C give the order B, C, A.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
    // The combo reads entries 0 to 2, so a shorter list must stop here.
    if (list.size() < 3) return;
    SetAnimation(list[0], false);
    if (myAnimationState) {
        myAnimationState->AddAnimation(0, list[1], false, kSecondHitSeconds);
        myAnimationState->AddAnimation(0, list[2], false, kThirdHitSeconds);
    }
    if (SoundMusicManager* sound = SoundMusicManager::instance.get())
        sound->SoundAttackCombo(0, false, true);
    StartCoroutine(SET_SOUND_ATTACK_COMBO());
}

// The first hit's sound is played by OnAttack itself; this covers the second and third, waiting
// one delay after the other.
platform::Coroutine PlayerAnimation::SET_SOUND_ATTACK_COMBO() {
    co_await platform::WaitForSeconds(kSecondHitSeconds);
    if (SoundMusicManager* sound = SoundMusicManager::instance.get())
        sound->SoundAttackCombo(1, false, true);
    co_await platform::WaitForSeconds(kThirdHitSeconds);
    if (SoundMusicManager* sound = SoundMusicManager::instance.get())
        sound->SoundAttackCombo(2, false, true);
}

// The index refers to the authored order, since the list is copied afresh. An index out of range
// keeps the current clip, but the state still becomes Attack.
void PlayerAnimation::OnAttack(int indexAnim, bool loop) {
    list = AttackListOf(VariableSystem::_Wepon());
    statePlayer = StatePlayer::Attack;
    if (indexAnim >= 0 && indexAnim < static_cast<int>(list.size()))
        SetAnimation(list[indexAnim], loop);
}

// Draws on the default attack list whatever weapon is held, and leaves statePlayer to the caller.
void PlayerAnimation::OnAttack_SuperPower(int indexAnim, bool loop) {
    if (indexAnim >= 0 && indexAnim < static_cast<int>(heroAnimaAttack.size()))
        SetAnimation(heroAnimaAttack[indexAnim], loop);
}

// The enumerator's name doubles as the attachment's name, so renaming a Weapon value also changes
// which attachment is asked for.
void PlayerAnimation::SetSlot(Weapon weapon) {
    SetAttachment(slotHand_L, std::string(platform::NameOf(weapon)));
}

void PlayerAnimation::Power_1() {
    PlayEffect(power_1);
}

void PlayerAnimation::Power_2() {
    PlayEffect(power_2);
}

void PlayerAnimation::Buff_1() {
    PlayEffect(buff_1);
    Invoke("Buff_1_loop", kBuffLoopSeconds, [this] { PlayEffect(buff_1_loop); });
}

void PlayerAnimation::Buff_2() {
    PlayEffect(buff_2);
}

void PlayerAnimation::BuffHeal() {
    if (buffHealing) buffHealing->SetActive(true);
}

}  // namespace Zenthar
