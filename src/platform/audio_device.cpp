/*
 * Tries to open the mixer backend and passes it on to PlayThrough; on failure it only logs the
 * reason, and PlayThrough is not called.
 */
#include "platform/audio_device.h"

#include <string>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/mixer_audio_backend.h"

namespace platform::Audio {

void OpenDevice() {
    std::string failure;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(failure);
    if (!mixer) {
        Log::Warning("Audio device unavailable: {}", failure);
        return;
    }
    PlayThrough(std::move(mixer));
}

}  // namespace platform::Audio
