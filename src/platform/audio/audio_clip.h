#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A sound in memory: mono 16-bit samples at 44.1 kHz, with the name it goes by in the audio
/// record. Its samples may be made on first use, so building a scene full of clips costs nothing
/// until one of them plays.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Makes the samples; called at most once, and must return exactly the promised count.
    using Render = std::function<std::vector<int16_t>()>;

    /// A clip of `sampleCount` samples that `render` makes when they are first needed.
    AudioClip(std::string name, size_t sampleCount, Render render);
    /// A clip of samples already made.
    AudioClip(std::string name, std::vector<int16_t> samples);

    /// The name in the audio record, such as "coin#2".
    const std::string& name() const { return name_; }
    size_t sampleCount() const { return sampleCount_; }
    /// Seconds.
    float length() const { return static_cast<float>(sampleCount_) / kSampleRate; }
    /// The samples, made now if they were not yet (or taken over from the background, waiting
    /// for them if they are not done).
    const std::vector<int16_t>& samples() const;
    /// Starts making the samples on a thread of their own, so that a long clip is ready before
    /// it plays; samples() takes them over on the calling thread.
    void RenderInBackground() const;
    /// Whether the samples have been made.
    bool isRendered() const { return !render_; }

private:
    std::string name_;
    size_t sampleCount_;
    mutable Render render_;
    mutable std::future<std::vector<int16_t>> pending_;
    mutable std::vector<int16_t> samples_;
};

/// Clips are shared by whoever plays them: fields, players and the mixer's cache.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
