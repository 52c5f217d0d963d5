#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/enum_names.h"

namespace platform::synth {

/// The shape of an oscillator. Crackle is sparse bursts of noise, like a wood fire.
enum class Wave { Sine, Square, Triangle, Saw, Noise, Crackle };

/// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

enum class FilterType { None, LowPass, HighPass, BandPass };

/// A resonant filter whose cutoff glides from `cutoff` to `cutoffEnd` over each note.
struct FilterSettings {
    FilterType type = FilterType::None;
    float cutoff = 1000;
    float cutoffEnd = 1000;
    float q = 0.707f;
};

/// A slow wobble of pitch (depth in semitones) or of level (depth from 0 to 1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// How an instrument sounds; notes say when and at what pitch.
struct Instrument {
    Wave wave = Wave::Sine;
    float duty = 0.5f;   ///< the high share of a square wave's cycle
    float density = 40;  ///< crackle bursts per second
    Envelope envelope;
    FilterSettings filter;
    Wobble vibrato;
    Wobble tremolo;
    float slide = 0;    ///< semitones every note glides by over its held length
    float pitch = 440;  ///< Hz of a note that names none (drum hits)
    float level = 1;
};

/// One sounding of an instrument: held for `length` seconds, then released.
struct Note {
    int instrument = 0;
    double start = 0;
    double length = 0.1;
    float pitch = 440;     ///< Hz at the start
    float pitchEnd = 440;  ///< Hz at the end of the held length
    float level = 1;
};

/// Everything a clip is made of.
struct Score {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    /// Seconds. A looping score lasts exactly this long and what rings past its end sounds at
    /// its start, so it repeats without a seam.
    double length = 0;
    bool loop = false;
    /// After normalising: the loudness (root mean square, as a share of full scale) the clip is
    /// brought to, unless that would push its loudest sample above `peak`.
    float loudness = 0.18f;
    float peak = 0.89f;
    uint32_t seed = 1;  ///< of the noise, so a clip sounds the same every time
};

/// Seconds a note sounds, release included.
inline double SoundingLength(const Score& score, const Note& note) {
    return note.length + score.instruments[note.instrument].envelope.release;
}

}  // namespace platform::synth

namespace platform {

template <>
struct EnumNames<synth::Wave> {
    static constexpr const char* typeName = "wave";
    static constexpr std::array names{"sine", "square", "triangle", "saw", "noise", "crackle"};
};

template <>
struct EnumNames<synth::FilterType> {
    static constexpr const char* typeName = "filter type";
    static constexpr std::array names{"none", "lowpass", "highpass", "bandpass"};
};

}  // namespace platform
