#pragma once
#include <optional>
#include <vector>

#include "driver/board_play.h"

namespace Zenthar {

/// What the routes of a board came to. A route is the taps a player makes from the start until a
/// win or lose screen; one that gets stuck on the way counts as a route, neither won nor lost.
struct RouteTally {
    int routes = 0;
    int wins = 0;
    int losses = 0;
    /// Exploration stopped at the cap with routes left untried.
    bool capped = false;
};

/// What exploring the routes of a board found.
struct Exploration {
    RouteTally tally;
    /// Where the hint path ends, read from the routes on its way: empty when it stops where taps
    /// remain, a state no route stays in, or when the cap left its route untried.
    std::optional<PlayState> hint;
};

/// Plays every route of the board depth first, at most `cap` of them: the first way out of each
/// branch point goes on from the live game, the others from a fresh start that replays the taps
/// to it. The hint path (taps
/// in order, an entry naming the hero's own node skipped) is followed along the routes. Routes
/// are known only through what `play` offers and plays, so boards of another kind fit in there.
Exploration ExploreRoutes(BoardPlay& play, int cap, const std::vector<int>& hint);

}  // namespace Zenthar
