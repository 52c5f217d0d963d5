/*
 * Funnels sound requests through one recording backend that lives for the whole run and can gain a
 * real output later. Each access first polls the pending future, so the first call made after the
 * output is ready is the one that adopts it.
 */
#include "platform/audio/audio.h"

#include <chrono>
#include <memory>

#include "platform/base/log.h"

namespace platform::Audio {
namespace {

std::future<OpenedOutput>& Opening() {
    static std::future<OpenedOutput> opening;
    return opening;
}

/// Takes the opened output on the main thread, which owns the record and the log.
void TakeOpened(RecordingAudioBackend& recorder) {
    std::future<OpenedOutput>& opening = Opening();
    // A zero wait only asks for the state, so a slow device does not stall the caller.
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() leaves the future invalid, so later calls return early and the warning below is not
    // repeated.
    OpenedOutput opened = opening.get();
    if (!opened.output) {
        Log::Warning("Audio device unavailable: {}", opened.failure);
        return;
    }
    recorder.SetOutput(std::move(opened.output));
}

RecordingAudioBackend* Recorder() {
    static RecordingAudioBackend recorder;
    TakeOpened(recorder);
    return &recorder;
}

}  // namespace

AudioBackend& Output() {
    return *Recorder();
}

void PlayThroughOnceOpen(std::future<OpenedOutput> opening) {
    Opening() = std::move(opening);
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
