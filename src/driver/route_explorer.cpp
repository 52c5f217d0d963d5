#include "driver/route_explorer.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

#include "driver/process_copy.h"

namespace Zenthar {
namespace {

static_assert(std::is_trivially_copyable_v<Exploration>, "a process copy hands it back as bytes");

/// Game seconds from the start to a branch point past which a copy of the process is the
/// cheaper way back there: on the machine measured (tools/bench/validator_bench), a fork and the
/// pages it copies cost about as much CPU as replaying this much play from a fresh load.
constexpr double kCopyAfterSeconds = 10;

/// The hint position of a route that has left the hint path.
constexpr size_t kOffHint = SIZE_MAX;

class RouteExplorer {
public:
    RouteExplorer(BoardPlay& play, int cap, const std::vector<int>& hint, Branching branching)
        : play_(play), cap_(cap), hint_(hint), branching_(branching) {}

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
        bool live = true;  // the game still stands at the branch point
        for (size_t i = 0; i < taps.size() && !found_.tally.capped; ++i) {
            if (i > 0 && AtCap()) return;
            const PlayState state = live ? PlayState::Ready : Replay();
            const size_t next =
                hintAt < hint_.size() && taps[i] == hint_[hintAt] ? hintAt + 1 : kOffHint;
            const bool last = i + 1 == taps.size();
            if (!last && state == PlayState::Ready && branching_ == Branching::Snapshot &&
                play_.SecondsSinceStart() >= kCopyAfterSeconds && InProcessCopy(taps[i], next))
                continue;
            Descend(state, taps[i], next);
            live = false;
        }
    }

    /// Taps `tap` from `state` and explores on from there.
    void Descend(PlayState state, int tap, size_t hintAt) {
        route_.push_back(tap);
        Explore(state == PlayState::Ready ? play_.Tap(tap) : PlayState::Stuck, hintAt);
        route_.pop_back();
    }

    /// Explores the branch of `tap` in a copy of the process, leaving the game here as it stands;
    /// false when no copy could.
    bool InProcessCopy(int tap, size_t hintAt) {
        Exploration found = found_;
        const bool done = RunInProcessCopy(
            [&] {
                Descend(PlayState::Ready, tap, hintAt);
                found = found_;
            },
            std::as_writable_bytes(std::span(&found, 1)));
        if (done) found_ = found;
        return done;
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
    const Branching branching_;
    std::vector<int> route_;
    Exploration found_;
};

}  // namespace

Exploration ExploreRoutes(BoardPlay& play, int cap, const std::vector<int>& hint,
                          Branching branching) {
    return RouteExplorer(play, cap, hint, branching).Run();
}

}  // namespace Zenthar
