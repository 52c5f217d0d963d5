#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class AudioClip;

/// The clip as the bytes of a WAV file (mono, 16-bit, 44.1 kHz), as mixers and sound tools read.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

/// Writes the clip as a WAV file; throws platform::ExitError (environment) when it cannot.
void WriteWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace platform
