#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

/// One request in the audio record.
struct AudioRecordEntry {
    enum class Op { OneShot, Play, Pause, Stop };
    Op op;
    std::string player;  ///< the player's name; empty for a one-shot
    std::string clip;    ///< the clip's name; empty when the player had none
    float volume;        ///< from 0 to 1
    bool loop;           ///< a player's looping; false for a one-shot
};

/// Keeps a record of every request, and passes each on to an output when it has one; without
/// one it plays nothing and tells whether a player would still be sounding by the clock.
class RecordingAudioBackend final : public AudioBackend {
public:
    explicit RecordingAudioBackend(std::unique_ptr<AudioBackend> output = nullptr);

    PlayerId OpenPlayer(const std::string& name) override;
    void ClosePlayer(PlayerId player) override;
    void Preload(const AudioClipPtr& clip) override;
    void PlayOneShot(const AudioClipPtr& clip, float volume) override;
    void Play(PlayerId player, const PlayerSettings& settings) override;
    void Pause(PlayerId player, const PlayerSettings& settings) override;
    void Stop(PlayerId player, const PlayerSettings& settings) override;
    bool IsPlaying(PlayerId player) const override;

    /// The requests since the last call, oldest first.
    std::vector<AudioRecordEntry> TakeRecord();
    /// Passes every request on to `output` from now on: the open players move onto it, and those
    /// still sounding by the clock start there again.
    void SetOutput(std::unique_ptr<AudioBackend> output);
    /// Nobody will read the record (a player at the window): stop keeping it.
    void StopRecording() { recording_ = false; }

private:
    struct Player {
        std::string name;
        PlayerId outputId = -1;
        bool sounding = false;
        PlayerSettings settings = {};  ///< as last played
        double endsAt = 0;        ///< unscaled game time at which a clip played once runs out
    };

    void Note(AudioRecordEntry::Op op, const std::string& player, const PlayerSettings& settings);
    Player* Find(PlayerId player);
    bool SoundsByTheClock(const Player& player) const;

    std::unique_ptr<AudioBackend> output_;
    std::map<PlayerId, Player> players_;
    PlayerId nextId_ = 0;
    std::vector<AudioRecordEntry> record_;
    bool recording_ = true;
};

}  // namespace platform
