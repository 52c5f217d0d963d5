#pragma once
#include <cstdint>

#include "platform/audio/synth_score.h"

namespace platform::synth {

/// One running oscillator. Square and saw are band-limited at their edges, so high notes do not
/// turn into a harsh fizz.
class Oscillator {
public:
    Oscillator(const Instrument& instrument, uint32_t seed);

    /// The next sample, from −1 to 1, at `frequency` Hz.
    float Next(float frequency);

private:
    float Noise();
    float Crackle();

    Wave wave_;
    float duty_;
    float burstChance_;  ///< of a crackle burst starting on a given sample
    double phase_ = 0;   ///< through the cycle, from 0 to 1
    uint32_t noise_;
    float burst_ = 0;  ///< level of the crackle burst now fading
};

}  // namespace platform::synth
