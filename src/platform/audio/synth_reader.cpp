/*
 * Turns the JSON form of a score into a checked Score, with times in seconds and pitches in Hz.
 * Reader takes the fields in a fixed order because later parts need earlier ones: the
 * transposition goes into the instruments, sounds and pattern tracks look up instruments by name,
 * and the song looks up patterns. Sounds and song steps both become notes in one list through
 * AddNote. The clip's length and the bounds on its work are settled last, from the finished notes.
 */
#include "platform/audio/synth_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/io/json_fields.h"

namespace platform::synth {
namespace {

// Stays under half the sample rate, above which a frequency cannot be told from a lower one.
constexpr float kHighestPitch = 0.45f * AudioClip::kSampleRate;
/// Bounds that keep a clip, even one from a broken or hostile overlay, quick to make: seconds a
/// clip lasts, and seconds of notes it plays in all.
constexpr float kLongestClip = 60;
constexpr double kMostNoteSeconds = 1200;

// "%g" drops trailing zeros, so a bound reads "60" in a message and not "60.000000".
std::string Text(float number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// Both bounds are themselves allowed.
float Checked(const JsonValue& value, float lowest, float highest) {
    const float number = value.Float();
    if (number < lowest || number > highest)
        value.Fail("expected a number from " + Text(lowest) + " to " + Text(highest));
    return number;
}

float Required(JsonFields& fields, const std::string& key, float lowest, float highest) {
    return Checked(fields.Get(key), lowest, highest);
}

// The fallback is returned as it is, without the range check.
float Optional(JsonFields& fields, const std::string& key, float fallback, float lowest,
               float highest) {
    const auto value = fields.Find(key);
    return value ? Checked(*value, lowest, highest) : fallback;
}

/// "A4" → 440 Hz; sharps and flats as "F#3", "Bb5"; octaves 0 to 9.
std::optional<float> NoteFrequency(std::string_view name) {
    // The table starts at A as the letters do, but octave numbers change at C, so A is 9 semitones
    // up its octave.
    static constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};  // semitones above C of A … G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kFromA[name[0] - 'A'];
    size_t at = 1;
    // Steps past the sign only when there is one. The semitone may leave 0 to 11: "Cb4" gives -1
    // and so key 59, the same as "B3".
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    int octave = -1;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The octave must use up the rest of the name, so "A4x" and "A#" are both refused.
    if (error != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    // "Bb5" is 12 * 6 + 10 = 82, 13 semitones above A4, or about 932 Hz.
    const int key = 12 * (octave + 1) + semitone;  // A4 is key 69
    return static_cast<float>(440 * std::exp2((key - 69) / 12.0));
}

// Takes a note name or a number of Hz. Callers apply the transposition afterwards, so the bound
// holds for the pitch as written.
float Pitch(const JsonValue& value) {
    if (value.Json().is_string()) {
        const auto frequency = NoteFrequency(value.String());
        if (!frequency)
            value.Fail('"' + value.String() + "\" is not a note name such as A4 or F#3");
        return *frequency;
    }
    const float frequency = value.Float();
    if (frequency <= 0 || frequency > kHighestPitch)
        value.Fail("expected a pitch above 0 and up to " + Text(kHighestPitch) + " Hz");
    return frequency;
}

FilterSettings ReadFilter(JsonFields fields) {
    FilterSettings filter;
    filter.type = fields.Enum<FilterType>("type");
    filter.cutoff = Required(fields, "cutoff", 10, 20000);
    // Without "to" both ends are equal, and the filter then skips its glide.
    filter.cutoffEnd = Optional(fields, "to", filter.cutoff, 10, 20000);
    filter.q = Optional(fields, "q", 0.707f, 0.3f, 20);
    fields.RejectUnknown();
    return filter;
}

// The limit follows the unit: vibrato may swing 12 semitones, while a tremolo deeper than 1 would
// take the level below zero.
Wobble ReadWobble(JsonFields fields, float deepest) {
    Wobble wobble;
    wobble.rate = Required(fields, "rate", 0, 50);
    wobble.depth = Required(fields, "depth", 0, deepest);
    fields.RejectUnknown();
    return wobble;
}

Instrument ReadInstrument(JsonFields fields, float transpose) {
    Instrument instrument;
    instrument.wave = fields.OptionalEnum<Wave>("wave").value_or(Wave::Sine);
    instrument.duty = Optional(fields, "duty", 0.5f, 0.05f, 0.95f);
    instrument.density = Optional(fields, "density", 40, 0, 5000);
    instrument.envelope.attack = Optional(fields, "attack", 0.005f, 0, 30);
    instrument.envelope.decay = Optional(fields, "decay", 0.1f, 0, 30);
    instrument.envelope.sustain = Optional(fields, "sustain", 0.7f, 0, 1);
    instrument.envelope.release = Optional(fields, "release", 0.1f, 0, 30);
    if (auto filter = fields.Find("filter")) instrument.filter = ReadFilter(filter->Object());
    if (auto vibrato = fields.Find("vibrato"))
        instrument.vibrato = ReadWobble(vibrato->Object(), 12);
    if (auto tremolo = fields.Find("tremolo"))
        instrument.tremolo = ReadWobble(tremolo->Object(), 1);
    instrument.slide = Optional(fields, "slide", 0, -96, 96);
    const auto pitch = fields.Find("pitch");
    // The transposition is already in this pitch, the 440 Hz default included. Whatever falls back
    // on it, an "x" step or a sound without a pitch, must not transpose again.
    instrument.pitch = (pitch ? Pitch(*pitch) : 440) * transpose;
    instrument.level = Optional(fields, "level", 1, 0, 10);
    fields.RejectUnknown();
    return instrument;
}

/// One step of a pattern track: silence, the notes before held on, or new notes.
struct Step {
    enum class Kind { Rest, Hold, Strike };
    Kind kind = Kind::Rest;
    std::vector<float> pitches;
};

/// The tracks of a pattern, each an instrument's steps; all of one length.
struct Pattern {
    size_t steps = 0;
    std::vector<std::pair<int, std::vector<Step>>> tracks;
};

// Builds a single score: Read moves score_ out at the end, so each Reader is good for one call. It
// holds references to the value and its fields, which must outlive it.
class Reader {
public:
    Reader(const JsonValue& value, JsonFields& fields) : value_(value), fields_(fields) {}

    Score Read() {
        score_.loop = fields_.OptionalBool("loop").value_or(false);
        score_.loudness = Optional(fields_, "loudness", score_.loudness, 0.01f, 0.7f);
        score_.peak = Optional(fields_, "peak", score_.peak, 0.05f, 0.99f);
        score_.seed = static_cast<uint32_t>(Optional(fields_, "seed", 1, 0, 1e6f));
        // 12 semitones double the pitch. This has to be known before ReadInstruments, which
        // multiplies it into each instrument's pitch.
        transpose_ = std::exp2(Optional(fields_, "transpose", 0, -48, 48) / 12);
        // Looked up here but judged in Length, once the notes and the song's steps are known.
        const std::optional<JsonValue> length = fields_.Find("length");
        ReadInstruments();
        const float tempo = Optional(fields_, "tempo", 120, 1, 1000);
        const float stepsPerBeat = Optional(fields_, "stepsPerBeat", 4, 1, 64);
        // With the defaults a step lasts 60 / 120 / 4 = 0.125 s.
        stepSeconds_ = 60.0 / tempo / stepsPerBeat;
        for (const JsonValue& sound : fields_.OptionalArray("sounds")) ReadSound(sound.Object());
        ReadPatterns();
        ReadSong();
        fields_.RejectUnknown();
        score_.length = Length(length);
        CheckWork();
        // A member is not moved by a plain return, so without std::move the whole score would be
        // copied.
        return std::move(score_);
    }

private:
    void ReadInstruments() {
        const JsonValue instruments = fields_.Get("instruments");
        JsonFields named = instruments.Object();
        for (const auto& item : instruments.Json().items()) {
            // The size before the push is the index the instrument is about to get; notes refer to
            // instruments by it.
            instrumentIndex_[item.key()] = static_cast<int>(score_.instruments.size());
            score_.instruments.push_back(ReadInstrument(named.Object(item.key()), transpose_));
        }
        if (score_.instruments.empty()) instruments.Fail("expected at least one instrument");
    }

    /// The instrument called `name`; `where` is the value that names it, for the error.
    int InstrumentIndex(const std::string& name, const JsonValue& where) const {
        const auto found = instrumentIndex_.find(name);
        if (found == instrumentIndex_.end())
            where.Fail('"' + name + "\" is no instrument of this score");
        return found->second;
    }

    // An explicit end pitch wins over the instrument's slide. A slide of 12 ends the note at twice
    // its starting pitch.
    void AddNote(int instrument, double start, double length, float pitch,
                 std::optional<float> pitchEnd, float level) {
        const float glide = std::exp2(score_.instruments[instrument].slide / 12);
        score_.notes.push_back(
            {instrument, start, length, pitch, pitchEnd.value_or(pitch * glide), level});
    }

    void ReadSound(JsonFields sound) {
        const JsonValue name = sound.Get("instrument");
        const int instrument = InstrumentIndex(name.String(), name);
        const double at = Optional(sound, "at", 0, 0, kLongestClip);
        const double length = Required(sound, "length", 0, kLongestClip);
        const auto pitch = sound.Find("pitch");
        const auto to = sound.Find("to");
        const float from =
            pitch ? Pitch(*pitch) * transpose_ : score_.instruments[instrument].pitch;
        const float level = Optional(sound, "level", 1, 0, 10);
        // A fraction is cut off: 2.7 plays twice.
        const int repeat = static_cast<int>(Optional(sound, "repeat", 1, 1, 256));
        // By default each repeat starts as the one before is released: at 1 with length 0.5, three
        // repeats start at 1, 1.5 and 2 s. An "every" of 0 starts them together.
        const double every = Optional(sound, "every", static_cast<float>(length), 0, kLongestClip);
        const float rise = Optional(sound, "rise", 0, -48, 48);
        sound.RejectUnknown();
        for (int i = 0; i < repeat; ++i) {
            // With a rise of 2 the third copy is 4 semitones up, about 1.26 times the pitch. An
            // explicit end pitch shifts along, so the glide spans the same interval in each copy.
            const float shift = std::exp2(rise * i / 12);
            const std::optional<float> end =
                to ? std::optional<float>(Pitch(*to) * transpose_ * shift) : std::nullopt;
            AddNote(instrument, at + i * every, length, from * shift, end, level);
        }
    }

    // Tokens are split at white space, so "C4 - | x" is three steps while "C4-" is one bad note.
    // Bars are skipped before counting, and step numbers in errors start at 0.
    std::vector<Step> ReadSteps(const JsonValue& track, int instrument) const {
        std::vector<Step> steps;
        std::istringstream tokens(track.String());
        for (std::string token; tokens >> token;) {
            if (token == "|") continue;
            const std::string where = "step " + std::to_string(steps.size()) + ": ";
            if (token == ".") {
                steps.push_back({Step::Kind::Rest, {}});
            } else if (token == "-") {
                // Only a "-" at the very start is refused. One after a rest passes and lengthens
                // nothing, as AddTrack has no sounding notes by then.
                if (steps.empty()) track.Fail(where + "\"-\" holds nothing");
                steps.push_back({Step::Kind::Hold, {}});
            } else {
                steps.push_back({Step::Kind::Strike, Chord(track, where, token, instrument)});
            }
        }
        return steps;
    }

    std::vector<float> Chord(const JsonValue& track, const std::string& where,
                             const std::string& token, int instrument) const {
        // This pitch is already transposed; the notes written out below are transposed here.
        if (token == "x") return {score_.instruments[instrument].pitch};
        std::vector<float> pitches;
        std::istringstream names(token);
        for (std::string name; std::getline(names, name, '+');) {
            const auto frequency = NoteFrequency(name);
            if (!frequency)
                track.Fail(where + '"' + token + "\" is not a note, a chord, x, - or .");
            pitches.push_back(*frequency * transpose_);
        }
        return pitches;
    }

    // Checks each pattern in full, even one the song does not play, and converts its tracks to
    // steps. Notes are made only in ReadSong, so a pattern can play several times.
    void ReadPatterns() {
        const auto patterns = fields_.Find("patterns");
        if (!patterns) return;
        JsonFields named = patterns->Object();
        for (const auto& item : patterns->Json().items()) {
            const JsonValue patternValue = named.Get(item.key());
            JsonFields tracks = patternValue.Object();
            Pattern& pattern = patterns_[item.key()];
            for (const auto& track : item.value().items()) {
                const JsonValue steps = tracks.Get(track.key());
                const int instrument = InstrumentIndex(track.key(), steps);
                pattern.tracks.emplace_back(instrument, ReadSteps(steps, instrument));
                const size_t count = pattern.tracks.back().second.size();
                // The first track sets the step count and the others must match it, which lets the
                // song move on by one number per pattern.
                if (pattern.tracks.size() > 1 && count != pattern.steps)
                    steps.Fail(std::to_string(count) +
                               " steps where the pattern's other tracks have " +
                               std::to_string(pattern.steps));
                pattern.steps = count;
            }
        }
    }

    void ReadSong() {
        for (const JsonValue& name : fields_.OptionalArray("song")) {
            const auto found = patterns_.find(name.String());
            if (found == patterns_.end())
                name.Fail('"' + name.String() + "\" is no pattern of this score");
            for (const auto& [instrument, steps] : found->second.tracks)
                AddTrack(instrument, steps);
            // Moves on only after all the pattern's tracks are placed, so that they start
            // together.
            songSteps_ += found->second.steps;
        }
    }

    /// The notes of one track, placed after the song's steps so far.
    void AddTrack(int instrument, const std::vector<Step>& steps) {
        // The list is new for each track, so a "-" cannot hold a note over from the pattern
        // before. It stores indices because growing score_.notes may move the notes in memory.
        std::vector<size_t> sounding;  // indices of the notes the next "-" holds on
        for (size_t i = 0; i < steps.size(); ++i) {
            const double start = (songSteps_ + i) * stepSeconds_;
            if (steps[i].kind == Step::Kind::Hold) {
                // At 0.125 s a step, "C4 - -" becomes one note of 0.375 s. All notes of a chord
                // grow together.
                for (const size_t note : sounding) score_.notes[note].length += stepSeconds_;
                continue;
            }
            // A rest has no pitches, so it ends here with nothing left to hold.
            sounding.clear();
            for (const float pitch : steps[i].pitches) {
                sounding.push_back(score_.notes.size());
                AddNote(instrument, start, stepSeconds_, pitch, std::nullopt, 1);
            }
        }
    }

    // A given length wins. Otherwise a looping song lasts exactly its steps, 32 of 0.125 s making
    // 4 s, and its last releases wrap round to the start. A score that does not loop lasts until
    // its last note has faded.
    double Length(const std::optional<JsonValue>& length) const {
        if (score_.notes.empty()) value_.Fail("the score plays no note");
        if (length) return Checked(*length, 0.01f, kLongestClip);
        if (songSteps_ > 0 && score_.loop) return songSteps_ * stepSeconds_;
        if (score_.loop) fields_.Fail("loop", "a looping score needs a length or a song");
        double end = 0;
        // Notes are stored track by track and not by time, so the last in the list need not be the
        // last to end.
        for (const Note& note : score_.notes)
            end = std::max(end, note.start + SoundingLength(score_, note));
        return end;
    }

    // Limits on single fields do not bound their product: one sound of 60 s repeated 256 times
    // with "every" 0 asks for at least 15360 s of notes, even in a short clip.
    void CheckWork() const {
        if (score_.length > kLongestClip)
            value_.Fail("lasts " + Text(static_cast<float>(score_.length)) + " s, more than " +
                        Text(kLongestClip));
        double noteSeconds = 0;
        for (const Note& note : score_.notes) noteSeconds += SoundingLength(score_, note);
        if (noteSeconds > kMostNoteSeconds)
            value_.Fail("plays " + Text(static_cast<float>(noteSeconds)) +
                        " s of notes, more than " + Text(static_cast<float>(kMostNoteSeconds)));
    }

    const JsonValue& value_;
    JsonFields& fields_;
    Score score_;
    std::map<std::string, int> instrumentIndex_;
    std::map<std::string, Pattern> patterns_;
    float transpose_ = 1;
    double stepSeconds_ = 0.125;
    // Steps of the patterns placed so far; AddTrack starts the next one here.
    size_t songSteps_ = 0;
};

}  // namespace

// `fields` is a named local because Reader keeps a reference to it.
Score ReadScore(const JsonValue& value) {
    JsonFields fields = value.Object();
    return Reader(value, fields).Read();
}

}  // namespace platform::synth
