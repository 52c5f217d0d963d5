#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/synth_score.h"

namespace platform::synth {

/// Adds one note of the score into `mix` (samples at 44.1 kHz, as long as the clip). In a
/// looping score whatever runs past the end goes on from the start.
void AddNote(const Score& score, const Note& note, uint32_t seed, std::vector<float>& mix);

}  // namespace platform::synth
