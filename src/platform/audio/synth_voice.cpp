#include "platform/audio/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth_envelope.h"
#include "platform/audio/synth_filter.h"
#include "platform/audio/synth_oscillator.h"

namespace platform::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Pitch, level and cutoff move at a control rate of one update every this many samples
/// (2.8 kHz): far above what the ear follows, and far cheaper than every sample.
constexpr size_t kControlEvery = 16;

/// The pitch glides evenly in semitones over the held part and stays there while it fades.
float Frequency(const Instrument& instrument, const Note& note, double time) {
    double frequency = note.pitch;
    if (note.pitchEnd != note.pitch) {
        const double progress = note.length > 0 ? std::min(time / note.length, 1.0) : 1.0;
        frequency *= std::pow(note.pitchEnd / note.pitch, progress);
    }
    if (instrument.vibrato.depth > 0)
        frequency *= std::exp2(instrument.vibrato.depth *
                               std::sin(kTurn * instrument.vibrato.rate * time) / 12);
    return static_cast<float>(frequency);
}

/// A tremolo dips from full level, so a note does not start in a hole.
float Tremolo(const Wobble& tremolo, double time) {
    if (tremolo.depth <= 0) return 1;
    return static_cast<float>(1 -
                              tremolo.depth * 0.5 * (1 - std::cos(kTurn * tremolo.rate * time)));
}

float Gain(const Instrument& instrument, const Note& note, double time) {
    return instrument.level * note.level * EnvelopeLevel(instrument.envelope, note.length, time) *
           Tremolo(instrument.tremolo, time);
}

double Seconds(size_t samples) {
    return static_cast<double>(samples) / AudioClip::kSampleRate;
}

}  // namespace

void AddNote(const Score& score, const Note& note, uint32_t seed, std::vector<float>& mix) {
    if (mix.empty()) return;
    const Instrument& instrument = score.instruments[note.instrument];
    Oscillator oscillator(instrument, seed);
    Filter filter(instrument.filter);
    const double sounding = SoundingLength(score, note);
    const auto first = static_cast<size_t>(std::lround(note.start * AudioClip::kSampleRate));
    const auto count = static_cast<size_t>(std::ceil(sounding * AudioClip::kSampleRate));
    float gain = Gain(instrument, note, 0);
    for (size_t block = 0; block < count; block += kControlEvery) {
        const double time = Seconds(block);
        const float frequency = Frequency(instrument, note, time);
        filter.Glide(static_cast<float>(time / sounding));
        const float gainAfter = Gain(instrument, note, Seconds(block + kControlEvery));
        const size_t end = std::min(block + kControlEvery, count);
        for (size_t i = block; i < end; ++i) {
            size_t at = first + i;
            if (at >= mix.size()) {
                if (!score.loop) return;
                at %= mix.size();
            }
            const float blend = static_cast<float>(i - block) / kControlEvery;
            mix[at] +=
                filter.Process(oscillator.Next(frequency)) * (gain + (gainAfter - gain) * blend);
        }
        gain = gainAfter;
    }
}

}  // namespace platform::synth
