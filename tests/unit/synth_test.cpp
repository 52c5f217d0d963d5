// The synthesiser: scores read from JSON (and refused with a reason when malformed), notes
// placed by patterns, and rendering that never clips and loops without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth_reader.h"
#include "platform/audio/synth_render.h"
#include "platform/base/exit_error.h"
#include "platform/io/json_fields.h"

namespace {

using platform::AudioClip;
using platform::synth::Score;

// Parses the text and builds the score from the root value. The name "test.json" goes to both the
// parser and the reader because the refusal messages start with it, and the empty path is the
// root's own, so field paths begin directly with names such as sounds[0].
Score Read(const std::string& text) {
    const auto document = platform::ParseJson(text, "test.json");
    return platform::synth::ReadScore(platform::JsonValue(document, "test.json", ""));
}

/// A score of one sine instrument "tone" and the given extra fields.
std::string WithTone(const std::string& fields) {
    // The fields are spliced in after a comma, so at least one "name": value pair must be given or
    // the JSON would be malformed. The release of 0.1 s is the source of the extra tenth in the
    // lengths expected below.
    return R"({"instruments": {"tone": {"wave": "sine", "release": 0.1}}, )" + fields + "}";
}

// Gives the refusal's text, or an empty string when the score is accepted, which then fails the
// comparison with the expected message. Only ExitError is caught, so any other exception ends the
// calling test as a failure.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const platform::ExitError& error) {
        return error.what();
    }
    return "";
}

TEST(SynthScore, NoteNamesAndHertzGiveThePitch) {
    const struct {
        // Raw JSON pasted into the score as it stands: the note names bring their own quotes,
        // while 300 goes in bare and is read as hertz.
        const char* pitch;
        float hertz;
    } cases[] = {{"\"A4\"", 440},
                 {"\"C4\"", 261.626f},
                 {"\"F#3\"", 184.997f},
                 {"\"Bb5\"", 932.328f},
                 {"300", 300}};
    for (const auto& sample : cases) {
        const Score score =
            Read(WithTone(R"("sounds": [{"instrument": "tone", "length": 0.1, "pitch": )" +
                          std::string(sample.pitch) + "}]"));
        // Names follow equal temperament from A4 = 440. C4 lies 9 semitones below, 440 · 2^(-9/12)
        // = 261.626, and Bb5 lies 13 above, 440 · 2^(13/12) = 932.328.
        EXPECT_NEAR(score.notes.at(0).pitch, sample.hertz, 0.01f) << sample.pitch;
    }
}

TEST(SynthScore, PatternStepsStrikeHoldAndRest) {
    // 240 beats a minute, one step a beat: a quarter second a step.
    const Score score = Read(WithTone(R"("tempo": 240, "stepsPerBeat": 1,
        "patterns": {"a": {"tone": "C4 - . E4+G4 | x"}}, "song": ["a", "a"])"));
    // The bar line takes no step, so the pattern has five: C4, its hold, the rest, the chord and
    // x. It strikes four notes (the chord counts as two), and the song plays it twice.
    ASSERT_EQ(score.notes.size(), 8u);
    EXPECT_NEAR(score.notes[0].length, 0.5, 1e-6) << "held for two steps";
    // The chord stands at step 3, and 3 · 0.25 s = 0.75 s. Its two notes are separate entries with
    // the same start.
    EXPECT_NEAR(score.notes[1].start, 0.75, 1e-6) << "after the rest";
    EXPECT_NEAR(score.notes[2].start, 0.75, 1e-6) << "a chord strikes together";
    // The tone instrument names no pitch, so x falls back to the default of 440 Hz.
    EXPECT_FLOAT_EQ(score.notes[3].pitch, 440) << "x is the instrument's own pitch";
    // The second pattern begins after all five steps of the first, 5 · 0.25 = 1.25 s.
    EXPECT_NEAR(score.notes[4].start, 1.25, 1e-6) << "the song's second pattern follows the first";
    // Ten steps last 2.5 s. The final x is held up to that point and then needs its release of 0.1
    // s.
    EXPECT_NEAR(score.length, 2.5 + 0.1, 1e-6) << "ends when the last note has faded";
}

TEST(SynthScore, RepeatsRiseAndSlidesGlide) {
    const Score score = Read(R"({"instruments": {"kick": {"pitch": 120, "slide": -12}},
        "sounds": [{"instrument": "kick", "length": 0.1, "repeat": 3, "every": 0.2, "rise": 12}]})");
    ASSERT_EQ(score.notes.size(), 3u);
    EXPECT_NEAR(score.notes[2].start, 0.4, 1e-6);
    // Each repeat rises 12 semitones, an octave, above the one before: 120, 240, 480 Hz.
    EXPECT_FLOAT_EQ(score.notes[2].pitch, 480);
    // The slide is relative to each note's own pitch: 12 semitones down from 480 is 240, not the
    // 60 that the unraised kick would reach.
    EXPECT_FLOAT_EQ(score.notes[2].pitchEnd, 240);
}

TEST(SynthScore, MalformedScoresAreRefusedWithFieldAndReason) {
    // Each score is meant to trip one check, and the whole message is compared, so a change of
    // wording or of check order shows up here. Steps and list entries are counted from 0. At tempo
    // 1 a step lasts 60 s, so two steps and the release make 120.1 s. The 31 repeats with "every"
    // 0 all start together: the score lasts only 40.1 s and passes the 60 s limit, but its notes
    // add up to 31 · 40.1 = 1243.1 s.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {WithTone(R"("sounds": [{"instrument": "drum", "length": 1}])"),
         "test.json: sounds[0].instrument: \"drum\" is no instrument of this score"},
        {WithTone(R"("sounds": [{"instrument": "tone", "length": 1, "pitch": "H2"}])"),
         "test.json: sounds[0].pitch: \"H2\" is not a note name such as A4 or F#3"},
        {WithTone(R"("patterns": {"a": {"tone": "C4 Q4"}}, "song": ["a"])"),
         "test.json: patterns.a.tone: step 1: \"Q4\" is not a note, a chord, x, - or ."},
        {WithTone(R"("patterns": {"a": {"tone": "- C4"}}, "song": ["a"])"),
         "test.json: patterns.a.tone: step 0: \"-\" holds nothing"},
        {WithTone(R"("patterns": {"a": {"tone": "C4"}}, "song": ["b"])"),
         "test.json: song[0]: \"b\" is no pattern of this score"},
        {WithTone(R"("loop": true, "sounds": [{"instrument": "tone", "length": 1}])"),
         "test.json: loop: a looping score needs a length or a song"},
        {WithTone(R"("sounds": [{"instrument": "tone", "length": 1, "level": 11}])"),
         "test.json: sounds[0].level: expected a number from 0 to 10"},
        {WithTone(R"("sound": [])"), "test.json: sound: unknown field"},
        {R"({"instruments": {"tone": {"wave": "pulse"}}})",
         "test.json: instruments.tone.wave: \"pulse\" is not a wave (sine, square, triangle, saw, "
         "noise, crackle)"},
        {WithTone(R"("tempo": 100)"), "test.json: the score plays no note"},
        {WithTone(
             R"("tempo": 1, "stepsPerBeat": 1, "patterns": {"a": {"tone": "C4 C4"}}, "song": ["a"])"),
         "test.json: lasts 120.1 s, more than 60"},
        {WithTone(R"("sounds": [{"instrument": "tone", "length": 40, "repeat": 31, "every": 0}])"),
         "test.json: plays 1243.1 s of notes, more than 1200"},
    };
    for (const auto& sample : cases) EXPECT_EQ(ErrorOf(sample.text), sample.message) << sample.text;
}

TEST(SynthRender, ClipsComeToTheirLoudnessUnlessTheirPeakWouldClip) {
    // Renders half a second of sine with the given loudness settings and measures the result.
    // Samples are divided by 32767 to bring them to the scale of 0 to 1 in which "loudness" and
    // "peak" are written.
    const auto loudestAndRms = [](const std::string& fields) {
        const Score score =
            Read(WithTone(R"("sounds": [{"instrument": "tone", "length": 0.5}], )" + fields));
        const std::vector<int16_t> samples = platform::synth::Render(score);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and would not
        // compile in a lambda that returns a pair.
        EXPECT_EQ(samples.size(), platform::synth::SampleCount(score));
        double loudest = 0, power = 0;
        for (const int16_t sample : samples) {
            loudest = std::max(loudest, std::abs(sample / 32767.0));
            power += sample / 32767.0 * (sample / 32767.0);
        }
        // The root of the mean square, which is what "loudness" is compared with.
        return std::pair{loudest, std::sqrt(power / samples.size())};
    };
    // A sine's peak is √2 times its loudness.
    const auto [quietPeak, quiet] = loudestAndRms(R"("loudness": 0.2, "peak": 0.9)");
    EXPECT_NEAR(quiet, 0.2, 0.002);
    EXPECT_LT(quietPeak, 0.9);
    // A loudness of 0.7 would need a peak of about 0.99. The limit of 0.8 wins, and the clip stays
    // quieter than asked.
    const auto [heldPeak, held] = loudestAndRms(R"("loudness": 0.7, "peak": 0.8)");
    EXPECT_NEAR(heldPeak, 0.8, 0.001);
    EXPECT_LT(held, 0.7);
}

TEST(SynthRender, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    // A note struck just before the loop point fades out over the loop's first quarter second.
    const Score score = Read(R"({"loop": true, "length": 1,
        "instruments": {"bell": {"wave": "sine", "attack": 0.001, "sustain": 1, "release": 0.3}},
        "sounds": [{"instrument": "bell", "at": 0.9, "length": 0.05}]})");
    const std::vector<int16_t> samples = platform::synth::Render(score);
    // Exactly one second of samples: the tail must not lengthen the loop. The check also has to
    // stop the test here, since loudestIn indexes the samples without a bounds check.
    ASSERT_EQ(samples.size(), static_cast<size_t>(AudioClip::kSampleRate));
    const auto loudestIn = [&](double from, double to) {
        int loudest = 0;
        for (auto i = static_cast<size_t>(from * AudioClip::kSampleRate);
             i < to * AudioClip::kSampleRate; ++i)
            loudest = std::max(loudest, std::abs(int{samples[i]}));
        return loudest;
    };
    // The strike at 0.9 s is held until 0.95 s and fades for 0.3 s, to 1.25 s. Wrapped round the
    // one-second loop, the fade runs on until 0.25 s, so this window lies inside it.
    EXPECT_GT(loudestIn(0, 0.2), 1000) << "the tail went on from the start";
    // The window starts after the tail's end at 0.25 s and stops before the strike at 0.9 s, so
    // even a single nonzero sample is an error.
    EXPECT_EQ(loudestIn(0.3, 0.85), 0) << "silent between the tail and the next strike";
}

}  // namespace
