#pragma once

namespace Zenthar {

class BoardPlay;

/// What the routes of a board came to. A route is the taps a player makes from the start until a
/// win or lose screen; one that gets stuck on the way counts as a route, neither won nor lost.
struct RouteTally {
    int routes = 0;
    int wins = 0;
    int losses = 0;
    /// Exploration stopped at the cap with routes left untried.
    bool capped = false;
};

/// Plays every route of the board depth first, at most `cap` of them. Each route after the first
/// replays the taps it shares with the one before from a fresh start, then branches off. Routes
/// are known only through what `play` offers and plays, so boards of another kind fit in there.
RouteTally ExploreRoutes(BoardPlay& play, int cap);

}  // namespace Zenthar
