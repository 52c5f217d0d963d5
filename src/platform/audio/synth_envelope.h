#pragma once
#include "platform/audio/synth_score.h"

namespace platform::synth {

/// The level, from 0 to 1, of a note held for `held` seconds, `time` seconds after it started.
/// Attack and release follow quarter sine curves, so two overlapping noises fading into each
/// other keep their loudness; decay falls towards the sustain level like a plucked string.
float EnvelopeLevel(const Envelope& envelope, double held, double time);

}  // namespace platform::synth
