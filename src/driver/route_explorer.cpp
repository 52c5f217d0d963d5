#include "driver/route_explorer.h"

#include <algorithm>
#include <cstdint>

namespace Zenthar {
namespace {

/// The hint position of a route that has left the hint path.
constexpr size_t kOffHint = SIZE_MAX;

class RouteExplorer {
public:
    RouteExplorer(BoardPlay& play, int cap, const std::vector<int>& hint)
        : play_(play), cap_(cap), hint_(hint) {}

    Exploration Run() {
        Explore(play_.Restart(), 0);
        return found_;
    }

private:
    /// Goes on from `state`, reached by the taps of `route_`, down every way that branches off.
    /// `hintAt` is the next hint entry while `route_` is the hint path so far, else kOffHint.
    void Explore(PlayState state, size_t hintAt) {
        if (state != PlayState::Ready) return End(state, hintAt, state);
        hintAt = PastHeroNode(hintAt);
        const std::vector<int> taps = play_.AcceptedTaps();
        if (taps.empty()) {
            const PlayState end = play_.AwaitEnd();
            // A hint tap left over would be refused.
            return End(end, hintAt, hintAt >= hint_.size() ? end : PlayState::Stuck);
        }
        if (hintAt < hint_.size() && std::ranges::find(taps, hint_[hintAt]) == taps.end())
            found_.hint = PlayState::Stuck;  // the hero would not take the next hint tap
        Branch(taps, hintAt);
    }

    /// Counts the route ending at `end`; on the hint path the hint ends at `hintEnd`.
    void End(PlayState end, size_t hintAt, PlayState hintEnd) {
        if (hintAt != kOffHint) found_.hint = hintEnd;
        ++found_.tally.routes;
        if (end == PlayState::Won) ++found_.tally.wins;
        if (end == PlayState::Lost) ++found_.tally.losses;
    }

    /// Takes each tap in turn from the branch point that `route_` reaches.
    void Branch(const std::vector<int>& taps, size_t hintAt) {
        for (size_t i = 0; i < taps.size() && !found_.tally.capped; ++i) {
            if (i > 0 && AtCap()) return;
            // The first way out goes on from the game as it stands; the others start again.
            const PlayState state = i == 0 ? PlayState::Ready : Replay();
            const size_t next =
                hintAt < hint_.size() && taps[i] == hint_[hintAt] ? hintAt + 1 : kOffHint;
            Descend(state, taps[i], next);
        }
    }

    /// Taps `tap` from `state` and explores on from there.
    void Descend(PlayState state, int tap, size_t hintAt) {
        route_.push_back(tap);
        Explore(state == PlayState::Ready ? play_.Tap(tap) : PlayState::Stuck, hintAt);
        route_.pop_back();
    }

    /// Starts again and replays `route_`, the taps from the start to the branch point.
    PlayState Replay() {
        PlayState state = play_.Restart();
        for (int tap : route_)
            if (state == PlayState::Ready) state = play_.Tap(tap);
        return state;
    }

    /// Whether the cap is reached, with routes left untried.
    bool AtCap() {
        if (found_.tally.routes >= cap_) found_.tally.capped = true;
        return found_.tally.capped;
    }

    /// The hint position past the entries naming the hero's own node.
    size_t PastHeroNode(size_t hintAt) const {
        const std::optional<int> hero = play_.HeroNode();
        while (hintAt < hint_.size() && hero == hint_[hintAt]) ++hintAt;
        return hintAt;
    }

    BoardPlay& play_;
    const int cap_;
    const std::vector<int>& hint_;
    std::vector<int> route_;
    Exploration found_;
};

}  // namespace

Exploration ExploreRoutes(BoardPlay& play, int cap, const std::vector<int>& hint) {
    return RouteExplorer(play, cap, hint).Run();
}

}  // namespace Zenthar
