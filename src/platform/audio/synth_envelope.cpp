#include "platform/audio/synth_envelope.h"

#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// The level while the note is held.
double HeldLevel(const Envelope& envelope, double time) {
    if (time < envelope.attack) return std::sin(kQuarterTurn * time / envelope.attack);
    const double decayed = (time - envelope.attack) / envelope.decay;
    // Past twice the decay time the fall is below a three-thousandth: settled.
    if (envelope.decay <= 0 || decayed > 2) return envelope.sustain;
    const double fall = std::exp(-4 * decayed);
    return envelope.sustain + (1 - envelope.sustain) * fall;
}

}  // namespace

float EnvelopeLevel(const Envelope& envelope, double held, double time) {
    if (time < 0) return 0;
    if (time < held) return static_cast<float>(HeldLevel(envelope, time));
    const double released = time - held;
    if (released >= envelope.release) return 0;
    return static_cast<float>(HeldLevel(envelope, held) *
                              std::cos(kQuarterTurn * released / envelope.release));
}

}  // namespace platform::synth
