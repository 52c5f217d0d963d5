/*
 * Sends sound requests to one shared backend that records them and, once OpenDevice succeeds, also
 * passes them to the mixer.
 */
#include "platform/audio.h"

#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/mixer_audio_backend.h"

namespace platform::Audio {
namespace {

// Returns the pointer itself, not the backend, because OpenDevice swaps the object; a reference
// kept from Output() and the ids it gave out end with the old one.
std::unique_ptr<RecordingAudioBackend>& Recorder() {
    static auto recorder = std::make_unique<RecordingAudioBackend>();
    return recorder;
}

}  // namespace

AudioBackend& Output() { return *Recorder(); }

void OpenDevice() {
    std::string failure;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(failure);
    if (!mixer) {
        Log::Warning("Audio device unavailable: {}", failure);
        return;
    }
    Recorder() = std::make_unique<RecordingAudioBackend>(std::move(mixer));
}

void Preload(const AudioClipPtr& clip) { Recorder()->Preload(clip); }

std::vector<AudioRecordEntry> TakeRecord() { return Recorder()->TakeRecord(); }

void StopRecording() { Recorder()->StopRecording(); }

}  // namespace platform::Audio
