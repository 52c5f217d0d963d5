#pragma once
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/recording_audio_backend.h"

namespace platform::Audio {

/// Where every player and one-shot goes. Until a run plays through a sound device (see
/// audio_device.h) it plays nothing and only records, as headless runs and tests want.
AudioBackend& Output();

/// What opening an output gave: the output, or why there is none.
struct OpenedOutput {
    std::unique_ptr<AudioBackend> output;
    std::string failure;
};

/// Plays through the output `opening` yields once it is ready (looked at whenever a sound is asked
/// for), still keeping the record: the players already open move onto it, and those still
/// sounding start there again. Until then, and for good when it yields none (logged as "Audio
/// device unavailable: <reason>"), sounds are only recorded. Called once, at launch.
void PlayThroughOnceOpen(std::future<OpenedOutput> opening);

/// The clip is going to play: with a sound device, its samples are made in the background.
void Preload(const AudioClipPtr& clip);

/// What was asked to sound since the last call, oldest first (the state line's `sounds`).
std::vector<AudioRecordEntry> TakeRecord();

/// Nobody will read the record (a player at the window): stop keeping it.
void StopRecording();

}  // namespace platform::Audio
