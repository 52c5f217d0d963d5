/*
 * Turns the entries of the audio record into short text lines that tests can compare, and takes
 * them out of the record as it goes.
 */
#include "support/audio_record.h"

#include <cstdio>

#include "platform/audio/audio.h"

namespace testing_support {
namespace {

std::string Describe(const platform::AudioRecordEntry& entry) {
    // Indexed by the number of the entry's op, so the order must match that enum.
    static const char* const kOps[] = {"oneshot", "play", "pause", "stop"};
    std::string line = kOps[static_cast<int>(entry.op)];
    if (!entry.player.empty()) line += " " + entry.player;
    line += " " + (entry.clip.empty() ? std::string("-") : entry.clip);
    // Large enough for the longest %g text with its space and end mark.
    char volume[16];
    std::snprintf(volume, sizeof volume, " %g", entry.volume);
    return line + volume + (entry.loop ? " loop" : "");
}

}  // namespace

std::vector<std::string> TakeSoundLines() {
    std::vector<std::string> lines;
    for (const platform::AudioRecordEntry& entry : platform::Audio::TakeRecord())
        lines.push_back(Describe(entry));
    return lines;
}

}  // namespace testing_support
