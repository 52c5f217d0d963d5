#pragma once
#include <vector>

#include "platform/recording_audio_backend.h"

namespace platform::Audio {

/// Where every player and one-shot goes. Until OpenDevice succeeds it plays nothing and only
/// records, as headless runs and tests want.
AudioBackend& Output();

/// Plays through the sound device from now on, still keeping the record. When the device does
/// not open, logs "Audio device unavailable: <reason>" once and goes on recording only. Called
/// once, at launch, before any player opens.
void OpenDevice();

/// The clip is going to play: with a sound device, its samples are made in the background.
void Preload(const AudioClipPtr& clip);

/// What was asked to sound since the last call, oldest first (the state line's `sounds`).
std::vector<AudioRecordEntry> TakeRecord();

/// Nobody will read the record (a player at the window): stop keeping it.
void StopRecording();

}  // namespace platform::Audio
