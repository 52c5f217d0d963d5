#include "platform/audio/audio_device.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/mixer_audio_backend.h"
#include "platform/base/log.h"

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
