#include "platform/audio/synth_oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace platform::synth {
namespace {

constexpr float kSampleRate = AudioClip::kSampleRate;
/// How fast a crackle burst fades: about 2.5 ms to a third.
const float kBurstFade = std::exp(-1.0f / (0.0025f * kSampleRate));

/// The correction that rounds off a jump of a naive wave at phase 0 (PolyBLEP).
float EdgeCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(const Instrument& instrument, uint32_t seed)
    : wave_(instrument.wave),
      duty_(instrument.duty),
      burstChance_(instrument.density / kSampleRate),
      noise_(seed ? seed : 1) {}

float Oscillator::Next(float frequency) {
    const double step = frequency / kSampleRate;
    const double phase = phase_;
    phase_ += step;
    phase_ -= std::floor(phase_);
    switch (wave_) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw:
            return static_cast<float>(2 * phase - 1) - EdgeCorrection(phase, step);
        case Wave::Square: {
            const float naive = phase < duty_ ? 1.0f : -1.0f;
            const double fall = phase + 1 - duty_ - std::floor(phase + 1 - duty_);
            // Less than half high leaves a constant offset; take it away.
            return naive + EdgeCorrection(phase, step) - EdgeCorrection(fall, step) -
                   (2 * duty_ - 1);
        }
        case Wave::Noise:
            return Noise();
        case Wave::Crackle:
            return Crackle();
    }
    return 0;
}

float Oscillator::Noise() {
    // xorshift32: cheap, and the same sequence for the same seed on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1;
}

float Oscillator::Crackle() {
    if ((Noise() + 1) * 0.5f < burstChance_) burst_ = 0.4f + 0.3f * (Noise() + 1);
    burst_ *= kBurstFade;
    return Noise() * burst_;
}

}  // namespace platform::synth
