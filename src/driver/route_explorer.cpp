#include "driver/route_explorer.h"

#include <vector>

#include "driver/board_play.h"

namespace Zenthar {
namespace {

class RouteExplorer {
public:
    RouteExplorer(BoardPlay& play, int cap) : play_(play), cap_(cap) {}

    RouteTally Run() {
        Explore(play_.Restart());
        return tally_;
    }

private:
    /// Goes on from `state`, reached by the taps of `route_`, down every way that branches off.
    void Explore(PlayState state) {
        if (state != PlayState::Ready) return Count(state);
        const std::vector<int> taps = play_.AcceptedTaps();
        if (taps.empty()) return Count(play_.AwaitEnd());
        for (size_t i = 0; i < taps.size(); ++i) {
            // The game stands where the last branch ended: play this route's taps again.
            if (i > 0 && !Replay(state)) return;
            route_.push_back(taps[i]);
            Explore(state == PlayState::Ready ? play_.Tap(taps[i]) : PlayState::Stuck);
            route_.pop_back();
            if (tally_.capped) return;
        }
    }

    /// Starts another route and replays `route_`; false at the cap.
    bool Replay(PlayState& state) {
        if (tally_.routes >= cap_) {
            tally_.capped = true;
            return false;
        }
        state = play_.Restart();
        for (int tap : route_)
            if (state == PlayState::Ready) state = play_.Tap(tap);
        return true;
    }

    void Count(PlayState end) {
        ++tally_.routes;
        if (end == PlayState::Won) ++tally_.wins;
        if (end == PlayState::Lost) ++tally_.losses;
    }

    BoardPlay& play_;
    const int cap_;
    std::vector<int> route_;
    RouteTally tally_;
};

}  // namespace

RouteTally ExploreRoutes(BoardPlay& play, int cap) {
    return RouteExplorer(play, cap).Run();
}

}  // namespace Zenthar
