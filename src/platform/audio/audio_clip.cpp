/*
 * Holds a clip's samples, given up front or rendered on demand; a non-empty render_ marks samples
 * still owed.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string name, size_t sampleCount, Render render)
    : name_(std::move(name)), sampleCount_(sampleCount), render_(std::move(render)) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)) {}

const std::vector<int16_t>& AudioClip::samples() const {
    if (!render_) return samples_;
    // get() waits for a running background render and rethrows what it threw; otherwise the render
    // runs here, on the calling thread.
    samples_ = pending_.valid() ? pending_.get() : render_();
    render_ = nullptr;
    if (samples_.size() != sampleCount_)
        throw std::logic_error(name_ + ": rendered " + std::to_string(samples_.size()) +
                               " samples instead of " + std::to_string(sampleCount_));
    return samples_;
}

void AudioClip::RenderInBackground() const {
    // render_ stays set, so isRendered() remains false until samples() collects the result.
    if (render_ && !pending_.valid()) pending_ = std::async(std::launch::async, render_);
}

}  // namespace platform
