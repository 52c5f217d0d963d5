#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::SoundBank {

/// The clip a resource such as "sounds/coin" describes: one score (see synth_reader.h),
/// read now and named after the file ("coin"). Its samples are made on first use.
AudioClipPtr LoadClip(const std::string& path);

/// The clips of a resource that holds an array of scores, named "<file>#0", "<file>#1" … in
/// their order.
std::vector<AudioClipPtr> LoadClipList(const std::string& path);

}  // namespace platform::SoundBank
