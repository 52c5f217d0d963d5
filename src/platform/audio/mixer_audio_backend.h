#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform {

/// Plays through the sound device with SDL2_mixer. Players sit on reserved channels of their
/// own; one-shots take any free channel of the rest, or the oldest one-shot's when all are busy.
/// The mix keeps headroom, so that several loud sounds at once do not clip.
class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the device; on failure returns null and puts the reason in `failure`.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& failure);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    PlayerId OpenPlayer(const std::string& name) override;
    void ClosePlayer(PlayerId player) override;
    void Preload(const AudioClipPtr& clip) override;
    void PlayOneShot(const AudioClipPtr& clip, float volume) override;
    void Play(PlayerId player, const PlayerSettings& settings) override;
    void Pause(PlayerId player, const PlayerSettings& settings) override;
    void Stop(PlayerId player, const PlayerSettings& settings) override;
    bool IsPlaying(PlayerId player) const override;

private:
    MixerAudioBackend();

    /// The clip in the device's format, converted on its first play and kept.
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip);
    bool IsOpen(PlayerId player) const;

    struct CachedChunk {
        AudioClipPtr clip;  ///< held so that the key stays this clip's
        Mix_Chunk* chunk;
    };
    std::map<const AudioClip*, CachedChunk> chunks_;
    std::vector<bool> playerChannelTaken_;
};

}  // namespace platform
