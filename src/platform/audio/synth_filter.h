#pragma once
#include "platform/audio/synth_score.h"

namespace platform::synth {

/// A resonant two-pole filter (state-variable, stable at any cutoff) for one note.
class Filter {
public:
    explicit Filter(const FilterSettings& settings);

    /// Moves a gliding cutoff to `progress` (0 to 1) of its way through the note.
    void Glide(float progress);
    /// Filters the next sample.
    float Process(float input);

private:
    void Tune(float cutoff);

    FilterSettings settings_;
    float damping_;
    float a1_ = 0, a2_ = 0, a3_ = 0;  ///< coefficients for the current cutoff
    float state1_ = 0, state2_ = 0;
};

}  // namespace platform::synth
