#pragma once
#include <cstdint>
#include <limits>

namespace platform {

/// The engine's time keeping, advanced once per frame.
class Clock {
public:
    /// Starts a frame that lasts `unscaledDelta` seconds of real (or scripted) time.
    void BeginFrame(double unscaledDelta) {
        unscaledDelta_ = unscaledDelta;
        delta_ = unscaledDelta * timeScale_;
        unscaledTime_ += unscaledDelta;
        time_ += delta_;
        inFrame_ = true;
    }
    /// Ends the frame: it now counts among the frames done.
    void EndFrame() {
        ++frameCount_;
        inFrame_ = false;
    }
    /// Unscaled seconds from now until the scaled clock reads `scaledTime` (none while the time
    /// scale holds the clock still).
    double UnscaledSecondsUntil(double scaledTime) const {
        if (timeScale_ <= 0) return std::numeric_limits<double>::infinity();
        return (scaledTime - time_) / timeScale_;
    }
    /// A scene just loaded: its time starts now.
    void MarkSceneLoaded() { sceneLoadTime_ = time_; }

    double deltaTime() const { return delta_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double timeSinceLevelLoad() const { return time_ - sceneLoadTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Frames finished so far; during a frame, that frame's index.
    int64_t frameCount() const { return frameCount_; }
    /// The last frame that has begun: the running one, or between frames the one just done (−1
    /// before the first). Waits and tweens stamped with it first advance in a later frame.
    int64_t lastBegunFrame() const { return inFrame_ ? frameCount_ : frameCount_ - 1; }

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double sceneLoadTime_ = 0;
    float timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFrame_ = false;
};

}  // namespace platform
