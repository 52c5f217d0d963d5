#include "platform/audio/audio.h"

#include <memory>

namespace platform::Audio {
namespace {

std::unique_ptr<RecordingAudioBackend>& Recorder() {
    static auto recorder = std::make_unique<RecordingAudioBackend>();
    return recorder;
}

}  // namespace

AudioBackend& Output() {
    return *Recorder();
}

void PlayThrough(std::unique_ptr<AudioBackend> output) {
    Recorder() = std::make_unique<RecordingAudioBackend>(std::move(output));
}

void Preload(const AudioClipPtr& clip) {
    Recorder()->Preload(clip);
}

std::vector<AudioRecordEntry> TakeRecord() {
    return Recorder()->TakeRecord();
}

void StopRecording() {
    Recorder()->StopRecording();
}

}  // namespace platform::Audio
