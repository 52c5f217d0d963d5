#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "driver/frame_runner.h"

namespace Zenthar {

class GameSession;

/// Where a board being played stands after a step.
enum class PlayState {
    Ready,  ///< the hero would take a tap
    Won,    ///< the win screen shows
    Lost,   ///< the lose screen shows
    Stuck,  ///< the game did not settle in time, or a tap was not taken
};

/// A normal board played headless by the level validator as a player plays it: taps pressed at
/// the nodes' screen points, the game settled after each. Every start is a fresh level load over
/// a store back to its defaults, with the random draws seeded again, so a route played twice
/// plays the same game. Frames run one by one, or with quiet frames joined while the hero does not
/// walk (`Stepping`).
class BoardPlay {
public:
    /// How long the game may take to settle after a step, in game seconds.
    static constexpr double kSettleSeconds = 30;

    BoardPlay(GameSession& session, int level, uint64_t seed, Stepping stepping)
        : session_(session), level_(level), seed_(seed), frames_(session, stepping, HeroWalks) {}

    /// Starts the level again and settles.
    PlayState Restart();
    /// The id of the node the hero stands on or walks to.
    std::optional<int> HeroNode() const;
    /// The nodes a tap would move the hero to now and that a press reaches, in the board's order.
    std::vector<int> AcceptedTaps() const;
    /// Taps the node and settles; Stuck when the tap would not be taken.
    PlayState Tap(int id);
    /// With no tap left, waits for an end screen (a dead end loses a few seconds later); Stuck
    /// when none shows in time.
    PlayState AwaitEnd();

private:
    /// Settles, closes a tutorial panel that catches taps, and says where the play stands.
    PlayState Settle();
    /// The hero is on his way along a lane, meeting what lies on it step by step.
    static bool HeroWalks();

    GameSession& session_;
    int level_;
    uint64_t seed_;
    FrameRunner frames_;
};

}  // namespace Zenthar
