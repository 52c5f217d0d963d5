#pragma once
#include "platform/audio/synth_score.h"

namespace platform {
class JsonValue;
}

namespace platform::synth {

/// Reads a score from its JSON object:
///   "instruments": {name: {"wave", "duty", "density", "attack", "decay", "sustain", "release",
///                          "filter": {"type", "cutoff", "to", "q"}, "vibrato": {"rate", "depth"},
///                          "tremolo": {"rate", "depth"}, "slide", "pitch", "level"}}
///   "sounds": [{"instrument", "at", "length", "pitch", "to", "level", "repeat", "every",
///               "rise"}]
///   "tempo", "stepsPerBeat", "patterns": {name: {instrument: "C4 - . E4+G4 | x . x ."}},
///   "song": [pattern names]
///   "loop", "length", "loudness", "peak", "seed", "transpose"
/// Pitches are Hz or note names ("A4" is 440 Hz, "F#3", "Bb5"). A pattern step is a note or a
/// chord joined by "+", "x" for the instrument's own pitch, "-" to hold the notes before, "."
/// for silence; "|" marks bars and takes no step. A bad value throws BadInput naming the file,
/// the field and the reason.
Score ReadScore(const JsonValue& value);

}  // namespace platform::synth
