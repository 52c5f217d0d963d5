#pragma once
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {

/// What a long-lived player is set to as it is told to play, pause or stop.
struct PlayerSettings {
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
};

/// Where sound goes: free one-shots that overlap, and long-lived players that each play one clip
/// at a time. Volumes run from 0 to 1.
class AudioBackend {
public:
    /// A player handed out by OpenPlayer; -1 is none.
    using PlayerId = int;

    virtual ~AudioBackend() = default;

    /// A new player; `name` is what the audio record calls it.
    virtual PlayerId OpenPlayer(const std::string& name) = 0;
    /// Silences the player and forgets it.
    virtual void ClosePlayer(PlayerId player) = 0;

    /// The clip is going to play: a backend that plays sound gets it ready ahead.
    virtual void Preload(const AudioClipPtr& clip) = 0;
    /// Plays `clip` once on a free channel, over whatever else plays.
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume) = 0;
    /// Starts the settings' clip on the player from its beginning.
    virtual void Play(PlayerId player, const PlayerSettings& settings) = 0;
    virtual void Pause(PlayerId player, const PlayerSettings& settings) = 0;
    virtual void Stop(PlayerId player, const PlayerSettings& settings) = 0;
    /// Sounding now: started, neither paused nor stopped, and not run out.
    virtual bool IsPlaying(PlayerId player) const = 0;
};

}  // namespace platform
