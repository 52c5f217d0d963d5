/*
 * Turns a component's fields into requests on the shared audio output, opening its player when
 * first needed and closing it on destruction.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace platform {

void AudioSource::Play() {
    if (clip) Audio::Output().Play(Player(), Settings());
}

void AudioSource::Pause() {
    Audio::Output().Pause(Player(), Settings());
}

void AudioSource::Stop() {
    Audio::Output().Stop(Player(), Settings());
}

bool AudioSource::isPlaying() const {
    // Does not open a player just to ask: an id of -1 already means silence.
    return player_ >= 0 && Audio::Output().IsPlaying(player_);
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vector3 /*point*/, float volume) {
    if (clip) Audio::Output().PlayOneShot(clip, volume);
}

void AudioSource::OnDestroy() {
    if (player_ >= 0) Audio::Output().ClosePlayer(player_);
    // With the id back at -1, a second call closes nothing.
    player_ = -1;
}

AudioBackend::PlayerId AudioSource::Player() {
    if (player_ < 0) player_ = Audio::Output().OpenPlayer(playerName);
    return player_;
}

}  // namespace platform
