/*
 * Runs one note's samples through a two-pole filter. Tune turns a cutoff into coefficients, which
 * Process applies while carrying two state values from sample to sample, so samples must come in
 * order and each note needs its own Filter.
 */
#include "platform/audio/synth_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

Filter::Filter(const FilterSettings& settings) : settings_(settings), damping_(1 / settings.q) {
    Tune(settings.cutoff);
}

// From 1000 to 4000 Hz, a progress of 0.5 gives 2000 Hz, not 2500. The state is kept, so retuning
// mid-note does not restart the filter.
void Filter::Glide(float progress) {
    // The glide is even in pitch, as the ear hears it.
    if (settings_.cutoffEnd != settings_.cutoff)
        Tune(settings_.cutoff * std::pow(settings_.cutoffEnd / settings_.cutoff, progress));
}

float Filter::Process(float input) {
    if (settings_.type == FilterType::None) return input;
    const float v3 = input - state2_;
    const float band = a1_ * state1_ + a2_ * v3;
    const float low = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2 * band - state1_;
    state2_ = 2 * low - state2_;
    switch (settings_.type) {
        case FilterType::LowPass:
            return low;
        case FilterType::HighPass:
            return input - damping_ * band - low;
        case FilterType::BandPass:
            return band;
        case FilterType::None:
            break;
    }
    return input;
}

void Filter::Tune(float cutoff) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    const float highest = 0.45f * AudioClip::kSampleRate;
    const float g =
        std::tan(std::numbers::pi_v<float> * std::min(cutoff, highest) / AudioClip::kSampleRate);
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace platform::synth
