/*
 * Mixes a score's notes into one float buffer, measures it, and scales it to 16-bit samples with a
 * single gain, so the balance between notes is kept.
 */
#include "platform/audio/synth_render.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth_voice.h"

namespace platform::synth {

size_t SampleCount(const Score& score) {
    return static_cast<size_t>(std::lround(score.length * AudioClip::kSampleRate));
}

std::vector<int16_t> Render(const Score& score) {
    std::vector<float> mix(SampleCount(score), 0.0f);
    // The index gives each note its own seed, so equal noise notes differ, yet a score renders
    // alike each time.
    for (size_t i = 0; i < score.notes.size(); ++i)
        AddNote(score, score.notes[i], score.seed * 7919u + static_cast<uint32_t>(i), mix);

    double loudest = 0;
    double power = 0;
    for (const float sample : mix) {
        loudest = std::max(loudest, std::abs(double{sample}));
        power += double{sample} * sample;
    }
    const double rms = mix.empty() ? 0 : std::sqrt(power / mix.size());
    // The smaller gain wins: with a loudest sample of 2 and an rms of 0.3, 0.89 / 2 beats 0.18 /
    // 0.3. Silence gets 0, avoiding a division by zero.
    const auto gain =
        loudest > 0
            ? static_cast<float>(32767 * std::min(score.peak / loudest, score.loudness / rms))
            : 0;
    std::vector<int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](float sample) {
        return static_cast<int16_t>(std::lround(std::clamp(sample * gain, -32767.0f, 32767.0f)));
    });
    return samples;
}

}  // namespace platform::synth
