#pragma once
#include <cstdint>
#include <functional>

namespace Zenthar {

class GameSession;

/// How a headless play runs its frames.
enum class Stepping {
    EachFrame,        ///< every frame on its own, 1/60 s
    JoinQuietFrames,  ///< frames in which nothing is due joined into one
};

/// Runs the frames of a headless play. Played frame by frame, every frame lasts exactly 1/60 s,
/// as scripts, screenshots and state lines need. Joining quiet frames, the frames in which
/// nothing is due (no routine, delayed call, tween end, timed destroy or start) run as one frame
/// of their summed length, while physics still takes its fixed steps inside it; the frame in
/// which something comes due, and the one after any frame that did something, run on their own,
/// so everything happens at the frame it happens at frame by frame.
class FrameRunner {
public:
    /// Frame by frame.
    explicit FrameRunner(GameSession& session) : session_(session) {}
    /// As `stepping` says; joining quiet frames, every frame runs alone while `moving` says
    /// that something moves whose contacts decide outcomes (the hero walking).
    FrameRunner(GameSession& session, Stepping stepping, std::function<bool()> moving)
        : session_(session),
          moving_(stepping == Stepping::JoinQuietFrames ? std::move(moving) : nullptr) {}

    /// Runs one frame, or quiet frames joined, covering at most `most` scripted frames (at
    /// least one); returns how many it covered.
    int Advance(int most);

    GameSession& session() { return session_; }

private:
    /// The scripted frames that may be joined now: 1 when the next frame must run alone.
    int QuietFrames() const;

    GameSession& session_;
    /// Empty when every frame runs alone.
    std::function<bool()> moving_;
    /// The engine's activity after the last frame this runner ran.
    uint64_t seenActivity_ = 0;
    /// The last frame this runner ran did something.
    bool lastFrameActed_ = true;
};

}  // namespace Zenthar
