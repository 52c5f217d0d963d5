#include "platform/audio/audio_device.h"

#include <SDL.h>

#include <future>

#include "platform/audio/audio.h"
#include "platform/audio/mixer_audio_backend.h"

namespace platform::Audio {

void OpenDevice() {
    // Looking for a device that is not there can take a tenth of a second and more.
    PlayThroughOnceOpen(std::async(std::launch::async, [] {
        OpenedOutput opened;
        opened.output = MixerAudioBackend::Open(opened.failure);
        // SDL keeps its error text per thread; a thread SDL did not make frees it itself.
        SDL_TLSCleanup();
        return opened;
    }));
}

}  // namespace platform::Audio
