/*
 * Plays music and effects through two players, gated by the stored music and sound switches. Music
 * calls go through StartMusic, while effects must pass CanPlayEffect, apart from Fire, which
 * checks the switch itself. The named one-shots are generated from the table and sound at a fixed
 * point, so they leave the effects player free for the fire and looping combos. The static flag
 * isReadly decides in Awake which object stays.
 */
#include "sound/sound_music_manager.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

/// Where one-shots sound from: in front of the camera.
constexpr platform::Vector3 kOneShotPoint{0, 0, -10};

// Lets the generated one-shots call PickClip on any field: a single clip comes back as it is, a
// list goes to the overload below.
const platform::AudioClipPtr& PickClip(const platform::AudioClipPtr& clip) {
    return clip;
}

/// Any clip of the list, each as likely.
platform::AudioClipPtr PickClip(const std::vector<platform::AudioClipPtr>& clips) {
    // An empty list gives a null clip, which CanPlayEffect turns down, so the one-shot stays
    // silent.
    if (clips.empty()) return nullptr;
    return clips[platform::Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

platform::Ref<SoundMusicManager> SoundMusicManager::instance;
bool SoundMusicManager::isReadly = false;

// This only stores the switch; it is read again at the next MusicHome or MusicGame call.
void SoundMusicManager::SetMusic(int i) {
    CustomPlayerPrefs::SetInt(MUSIC, i);
}

void SoundMusicManager::SetSound(int i) {
    CustomPlayerPrefs::SetInt(SOUND, i);
}

int SoundMusicManager::GetMusic() {
    return CustomPlayerPrefs::GetInt(MUSIC);
}

int SoundMusicManager::GetSound() {
    return CustomPlayerPrefs::GetInt(SOUND);
}

void SoundMusicManager::PlaySound(const platform::AudioClipPtr& _clip, float _volume) {
    if (CanPlayEffect(_clip)) platform::AudioSource::PlayClipAtPoint(_clip, kOneShotPoint, _volume);
}

void SoundMusicManager::PlaySound(const platform::AudioClipPtr& _clip, bool loops, float _volume) {
    if (!CanPlayEffect(_clip)) return;
    platform::AudioSource& player = *audioSourceSound;
    player.clip = _clip;
    player.loop = loops;
    player.volume = _volume;
    if (loops) {
        player.Play();
    } else {
        player.Pause();
    }
}

void SoundMusicManager::MusicHome() {
    StartMusic(musicHome, 0.1f);
}

void SoundMusicManager::MusicGame() {
    StartMusic(musicGame, 0.5f);
}

void SoundMusicManager::Fire(bool isPlay) {
    platform::AudioSource* player = audioSourceSound.get();
    if (!player) return;
    if (isPlay && GetSound() == 1) {
        player->loop = true;
        player->clip = clipFire;
        player->Play();
        return;
    }
    // Fire and looping combos share this player, so Fire(false) also ends a combo loop.
    player->loop = false;
    player->Stop();
}

void SoundMusicManager::SoundAttackCombo(int index, bool isLoop, bool isState) {
    // With three combo clips, 0 to 2 pass; -1 and 3 return before any player is touched.
    if (index < 0 || index >= static_cast<int>(clipAttackCombo.size())) return;
    const platform::AudioClipPtr& clip = clipAttackCombo[index];
    if (!isState) {
        PlaySound(clip, false, 1);
    } else if (isLoop) {
        PlaySound(clip, true, 1);
    } else {
        PlaySound(clip, 1);
    }
}

#define SOUND_DEFINE_ONE_SHOT(operation, clip, volume) \
    void SoundMusicManager::operation() {              \
        PlaySound(PickClip(clip), volume);             \
    }
// For example, the PlayerWin row becomes a method that calls PlaySound(PickClip(clipWin), 0.5f).
SOUND_ONE_SHOTS(SOUND_DEFINE_ONE_SHOT)
#undef SOUND_DEFINE_ONE_SHOT

void SoundMusicManager::Awake() {
    platform::RegisterWhenEmpty(instance, this);
    if (isReadly) {
        platform::Destroy(&gameObject());
        return;
    }
    isReadly = true;
    // Marks this object as the flag's owner; a newcomer returns above without it, so its OnDestroy
    // leaves isReadly and the audio record alone.
    setReadly_ = true;
    platform::DontDestroyOnLoad(&gameObject());
}

void SoundMusicManager::Start() {
    // The loops take the longest to make; have them ready before the first music call.
    platform::Audio::Preload(musicHome);
    platform::Audio::Preload(musicGame);
    // Later starts return here, so the player's stored choices are not overwritten.
    if (!IsGameStartedForTheFirstTime()) return;
    SetMusic(1);
    SetSound(1);
}

void SoundMusicManager::OnDestroy() {
    if (!setReadly_) return;
    // The survivor goes only when its run ends. A new run in this process (tests make many)
    // starts with a fresh service and a record of its own sounds only.
    isReadly = false;
    platform::Audio::TakeRecord();
}

bool SoundMusicManager::IsGameStartedForTheFirstTime() {
    if (CustomPlayerPrefs::HasKey("GameStartFirstTime")) return false;
    // Only the key's presence is tested, so the stored 0 has no meaning, and a second call answers
    // false.
    CustomPlayerPrefs::SetInt("GameStartFirstTime", 0);
    return true;
}

bool SoundMusicManager::CanPlayEffect(const platform::AudioClipPtr& clip) const {
    return audioSourceSound && clip && GetSound() == 1;
}

void SoundMusicManager::StartMusic(const platform::AudioClipPtr& clip, float volume) {
    platform::AudioSource* player = audioSourceMusic.get();
    if (!player) return;
    // Stopping comes before the switch is read, so a call with music off still silences the
    // running loop.
    player->Stop();
    if (GetMusic() != 1) return;
    player->volume = volume;
    player->loop = true;
    player->clip = clip;
    player->Play();
}

}  // namespace Zenthar
