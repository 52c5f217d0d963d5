#pragma once
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace platform {

/// A long-lived player on an object: one clip at a time, looping or not, at a volume. The clip,
/// loop and volume are read when Play, Pause or Stop is called.
class AudioSource : public Component {
public:
    /// What Play starts; nothing plays without one.
    AudioClipPtr clip;
    /// Whether the clip starts over each time it ends.
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;
    /// What the audio record calls this player, such as "music".
    std::string playerName;

    /// Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    /// Sounding now: started, neither paused nor stopped, and not run out.
    bool isPlaying() const;

    /// Plays `clip` once as a free one-shot that overlaps whatever else sounds. The mix is not
    /// spatial: `point` is where the sound comes from in the scene, and changes nothing.
    static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 point, float volume = 1);

    void OnDestroy() override;

private:
    /// The output's player, opened on first use.
    AudioBackend::PlayerId Player();
    PlayerSettings Settings() const { return {clip, volume, loop}; }

    AudioBackend::PlayerId player_ = -1;
};

}  // namespace platform
