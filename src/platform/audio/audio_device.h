#pragma once

namespace platform::Audio {

/// Plays through the sound device from now on (SDL2_mixer), still keeping the record. When the
/// device does not open, logs "Audio device unavailable: <reason>" once and goes on recording
/// only. Called once, at launch, before any player opens.
void OpenDevice();

}  // namespace platform::Audio
