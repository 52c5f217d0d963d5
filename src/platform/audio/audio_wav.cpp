/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and can write it
 * to disk. Sizes come from the sample count, so the header needs no patching afterwards.
 */
#include "platform/audio/audio_wav.h"

#include <fstream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/exit_error.h"

namespace platform {
namespace {

// Writes the low `size` bytes of the value, lowest first, whatever the machine's own byte order:
// 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void Put(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& bytes, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    constexpr uint32_t kBytesPerSample = 2;
    const std::vector<int16_t>& samples = clip.samples();
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples. A clip of 100 samples has 200 data bytes, so 236 goes here.
    Put(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put(bytes, 16, 4);                                        // format chunk size
    Put(bytes, 1, 2);                                         // PCM
    Put(bytes, 1, 2);                                         // mono
    Put(bytes, AudioClip::kSampleRate, 4);                    // frames per second
    Put(bytes, AudioClip::kSampleRate * kBytesPerSample, 4);  // bytes per second
    Put(bytes, kBytesPerSample, 2);                           // bytes per frame
    Put(bytes, 16, 2);                                        // bits per sample
    PutTag(bytes, "data");
    Put(bytes, dataSize, 4);
    for (const int16_t sample : samples) Put(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

void WriteWav(const AudioClip& clip, const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = EncodeWav(clip);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream failed, so this check covers it too.
    if (!out) throw EnvironmentFailure(file.string() + ": cannot write the sound file");
}

}  // namespace platform
