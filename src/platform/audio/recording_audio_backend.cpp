/*
 * Sits between callers and an optional real output, noting requests and tracking what each player
 * should be doing. It hands out its own player ids and maps them to the output's, so callers' ids
 * stay valid when SetOutput attaches a device later. Play, Pause and Stop note the request, update
 * the player's state and then forward it. That state lets a player's sound be judged by the clock
 * without an output, and restarted on a new one.
 */
#include "platform/audio/recording_audio_backend.h"

#include <utility>

#include "platform/core/engine.h"

namespace platform {
namespace {

// Without a current engine time stands at 0, so a non-empty clip played then counts as sounding
// until it is paused or stopped.
double Now() {
    return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : 0;
}

}  // namespace

RecordingAudioBackend::RecordingAudioBackend(std::unique_ptr<AudioBackend> output)
    : output_(std::move(output)) {}

AudioBackend::PlayerId RecordingAudioBackend::OpenPlayer(const std::string& name) {
    const PlayerId id = nextId_++;
    players_[id] = {name, output_ ? output_->OpenPlayer(name) : -1};
    return id;
}

void RecordingAudioBackend::ClosePlayer(PlayerId player) {
    Player* found = Find(player);
    // Unknown or already closed ids are ignored here and in the other player calls, and leave no
    // entry in the record.
    if (!found) return;
    if (output_) output_->ClosePlayer(found->outputId);
    players_.erase(player);
}

void RecordingAudioBackend::Preload(const AudioClipPtr& clip) {
    if (output_) output_->Preload(clip);
}

void RecordingAudioBackend::PlayOneShot(const AudioClipPtr& clip, float volume) {
    Note(AudioRecordEntry::Op::OneShot, "", {clip, volume, false});
    if (output_) output_->PlayOneShot(clip, volume);
}

void RecordingAudioBackend::Play(PlayerId player, const PlayerSettings& settings) {
    Player* found = Find(player);
    if (!found) return;
    Note(AudioRecordEntry::Op::Play, found->name, settings);
    found->sounding = true;
    found->settings = settings;
    // A 2-second clip played at time 10 ends at 12. Without a clip the end is now, so an unlooped
    // player is silent at once.
    found->endsAt = Now() + (settings.clip ? settings.clip->length() : 0);
    if (output_) output_->Play(found->outputId, settings);
}

void RecordingAudioBackend::Pause(PlayerId player, const PlayerSettings& settings) {
    Player* found = Find(player);
    if (!found) return;
    Note(AudioRecordEntry::Op::Pause, found->name, settings);
    // Clearing this keeps a paused player from being started by a later SetOutput.
    found->sounding = false;
    if (output_) output_->Pause(found->outputId, settings);
}

void RecordingAudioBackend::Stop(PlayerId player, const PlayerSettings& settings) {
    Player* found = Find(player);
    if (!found) return;
    Note(AudioRecordEntry::Op::Stop, found->name, settings);
    found->sounding = false;
    if (output_) output_->Stop(found->outputId, settings);
}

bool RecordingAudioBackend::IsPlaying(PlayerId player) const {
    const auto found = players_.find(player);
    if (found == players_.end()) return false;
    // A real output knows best what it is sounding; the clock is only an estimate for when there
    // is none.
    if (output_) return output_->IsPlaying(found->second.outputId);
    return SoundsByTheClock(found->second);
}

void RecordingAudioBackend::SetOutput(std::unique_ptr<AudioBackend> output) {
    output_ = std::move(output);
    for (auto& [id, player] : players_) {
        player.outputId = output_->OpenPlayer(player.name);
        // Playback restarts from the clip's beginning, not from where the clock has got to. A
        // 10-second clip played at time 3 starts over if the output arrives at 5, but stays silent
        // if it arrives at 14.
        if (SoundsByTheClock(player)) output_->Play(player.outputId, player.settings);
    }
}

bool RecordingAudioBackend::SoundsByTheClock(const Player& player) const {
    return player.sounding && (player.settings.loop || Now() < player.endsAt);
}

std::vector<AudioRecordEntry> RecordingAudioBackend::TakeRecord() {
    // Hands the entries over and leaves an empty list, so each request is reported once.
    return std::exchange(record_, {});
}

void RecordingAudioBackend::Note(AudioRecordEntry::Op op, const std::string& player,
                                 const PlayerSettings& settings) {
    // Stops only the record: callers still update the player's state and forward to the output.
    if (!recording_) return;
    record_.push_back(
        {op, player, settings.clip ? settings.clip->name() : "", settings.volume, settings.loop});
}

RecordingAudioBackend::Player* RecordingAudioBackend::Find(PlayerId player) {
    const auto found = players_.find(player);
    return found == players_.end() ? nullptr : &found->second;
}

}  // namespace platform
