#pragma once
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "sound/sound_clip_table.h"

namespace platform {
class AudioSource;
}

namespace Zenthar {

/// The one sound service of the game: the music and sound switches, the home and in-game music
/// loops, and one named operation per game event. Callers reach it through `instance`, which
/// stays empty (and the calls do nothing) while no scene carries the service. Every scene
/// builds one; the first survives every scene change and the later ones remove themselves.
class SoundMusicManager : public platform::Component {
public:
    /// The stored switches: on when they hold 1.
    static constexpr const char* SOUND = "Setting_Sound";
    static constexpr const char* MUSIC = "Setting_Music";

    static platform::Ref<SoundMusicManager> instance;
    /// Set once the first service has been created; a later one then removes itself. It lasts as
    /// long as that service: when the run ends and the engine removes it, a new run starts fresh.
    static bool isReadly;

    /// Plays the music loops.
    platform::Ref<platform::AudioSource> audioSourceMusic;
    /// Plays looping or pausable effects: the fire, a looping combo.
    platform::Ref<platform::AudioSource> audioSourceSound;

#define SOUND_DECLARE_CLIP(field) platform::AudioClipPtr field;
    SOUND_SINGLE_CLIPS(SOUND_DECLARE_CLIP)
#undef SOUND_DECLARE_CLIP
#define SOUND_DECLARE_CLIP_LIST(field) std::vector<platform::AudioClipPtr> field;
    SOUND_CLIP_LISTS(SOUND_DECLARE_CLIP_LIST)
#undef SOUND_DECLARE_CLIP_LIST

    /// Store and read the switches.
    static void SetMusic(int i);
    static void SetSound(int i);
    static int GetMusic();
    static int GetSound();

    /// With an effects player, a clip and sound on: `_clip` once as a free one-shot.
    virtual void PlaySound(const platform::AudioClipPtr& _clip, float _volume);
    /// Under the same conditions: `_clip` on the effects player, looping as `loops` says and at
    /// `_volume`; started when `loops`, paused otherwise.
    virtual void PlaySound(const platform::AudioClipPtr& _clip, bool loops, float _volume);

    /// Start the home (quiet) or in-game music loop; with music off, stop the music instead.
    void MusicHome();
    void MusicGame();
    /// Loop the fire on the effects player while `isPlay` and sound is on; otherwise stop it.
    void Fire(bool isPlay);
    /// Combo clip `index`: with `isState` false, pauses the effects player (how a looping combo
    /// ends); with `isState`, loops it when `isLoop`, else plays it once.
    void SoundAttackCombo(int index, bool isLoop, bool isState);

    /// The named one-shots, one per game event (see sound_clip_table.h for clip and volume).
#define SOUND_DECLARE_ONE_SHOT(operation, clip, volume) void operation();
    SOUND_ONE_SHOTS(SOUND_DECLARE_ONE_SHOT)
#undef SOUND_DECLARE_ONE_SHOT

    /// The creation rule: register when no service is; remove this newcomer when one survived
    /// from an earlier scene; otherwise survive scene loads.
    void Awake() override;
    /// Gets the music loops ready; on the very first start of the game, switches music and
    /// sound on.
    void Start() override;
    void OnDestroy() override;

private:
    static bool IsGameStartedForTheFirstTime();
    bool CanPlayEffect(const platform::AudioClipPtr& clip) const;
    void StartMusic(const platform::AudioClipPtr& clip, float volume);

    bool setReadly_ = false;  ///< this is the service that set isReadly
};

}  // namespace Zenthar
