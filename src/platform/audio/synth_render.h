#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/synth_score.h"

namespace platform::synth {

/// The number of samples the score renders to.
size_t SampleCount(const Score& score);

/// Plays every note of the score and scales the mix to the score's loudness, held under its
/// peak: clips of one bank sound about as loud as each other, and nothing clips.
std::vector<int16_t> Render(const Score& score);

}  // namespace platform::synth
