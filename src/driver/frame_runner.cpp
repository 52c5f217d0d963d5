#include "driver/frame_runner.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "driver/game_session.h"

namespace Zenthar {
namespace {

/// Due times are matched with this margin, as the scheduler and the tweens match them.
constexpr double kDueTolerance = 1e-6;

}  // namespace

int FrameRunner::Advance(int most) {
    const int frames = std::clamp(QuietFrames(), 1, std::max(most, 1));
    const uint64_t before = session_.engine().Activity();
    session_.Frame(frames * GameSession::kFrameSeconds);
    seenActivity_ = session_.engine().Activity();
    lastFrameActed_ = seenActivity_ != before;
    return frames;
}

int FrameRunner::QuietFrames() const {
    platform::Engine& engine = session_.engine();
    // What a frame did (the last one, or one run elsewhere such as a tap's) is answered in the
    // next one, by updates that read it.
    if (!moving_ || lastFrameActed_ || engine.Activity() != seenActivity_ || moving_()) return 1;
    // With nothing due at a known time, what comes next comes from an update: every frame.
    const double quiet = engine.QuietSeconds();
    if (!std::isfinite(quiet)) return 1;
    // Frame k from now is the first in which something due at `quiet` comes; those before it
    // are quiet.
    const double dueFrame = std::ceil((quiet - kDueTolerance) / GameSession::kFrameSeconds);
    return dueFrame > INT_MAX ? INT_MAX : static_cast<int>(dueFrame) - 1;
}

}  // namespace Zenthar
