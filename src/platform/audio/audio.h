#pragma once
#include <memory>
#include <vector>

#include "platform/audio/recording_audio_backend.h"

namespace platform::Audio {

/// Where every player and one-shot goes. Until a run plays through a sound device (see
/// audio_device.h) it plays nothing and only records, as headless runs and tests want.
AudioBackend& Output();

/// Plays through `output` from now on, still keeping the record. Called once, at launch, before
/// any player opens.
void PlayThrough(std::unique_ptr<AudioBackend> output);

/// The clip is going to play: with a sound device, its samples are made in the background.
void Preload(const AudioClipPtr& clip);

/// What was asked to sound since the last call, oldest first (the state line's `sounds`).
std::vector<AudioRecordEntry> TakeRecord();

/// Nobody will read the record (a player at the window): stop keeping it.
void StopRecording();

}  // namespace platform::Audio
