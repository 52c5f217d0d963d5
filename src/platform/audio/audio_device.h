#pragma once

namespace platform::Audio {

/// Opens the sound device (SDL2_mixer) on a thread of its own and plays through it once it is
/// open, still keeping the record (see PlayThroughOnceOpen): the first frames never wait for it.
/// When the device does not open, logs "Audio device unavailable: <reason>" once and goes on
/// recording only. Called once, at launch, after the window opened.
void OpenDevice();

}  // namespace platform::Audio
