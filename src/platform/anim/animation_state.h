#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/event.h"

namespace platform {

class Skeleton;
struct Animation;
struct EventKey;
struct SkeletonData;

/// One animation on a track: playing, or queued behind the one playing.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    /// For a queued entry: the seconds after the start of the entry before it at which it
    /// starts, and never before it was queued.
    float delay = 0;
    /// Seconds played so far (negative while an entry queued on an empty track waits).
    float time = 0;
    /// A one-shot entry has reached its end; it then holds its last pose.
    bool completed = false;
    /// Called when a one-shot entry reaches its end, and each time a looping entry ends a lap.
    Event<TrackEntry&> onComplete;

    /// Where in the animation the entry stands: wrapped into a lap for a loop, held at the end
    /// once a one-shot is over.
    float AnimationTime() const;
};

/// Plays a figure's animations on numbered tracks. Each track plays one entry at a time, with
/// entries queued behind it; higher tracks pose over lower ones.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Speeds every track up or down (0 pauses).
    float timeScale = 1;
    /// Called for every event key an entry passes.
    Event<TrackEntry&, const EventKey&> onEvent;
    /// Called after an entry's own completion listeners.
    Event<TrackEntry&> onComplete;

    /// Plays `name` on the track from its start at once, replacing what the track played and
    /// queued. Returns the entry (valid while it is on the track), or null, with a warning in
    /// the log, when the figure has no such animation.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    /// Queues `name` to start `delay` seconds after the start of the entry before it (on an
    /// empty track: `delay` seconds from now).
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// The entry the track plays, or null.
    TrackEntry* GetCurrent(int track) const;
    /// Stops the track and drops its queue: it poses nothing any more.
    void ClearTrack(int track);

    /// Moves every track on by `delta` seconds (times the time scale), starting queued entries
    /// when their time comes and calling the event and completion listeners on the way.
    void Update(float delta);
    /// Poses the skeleton from its set-up pose as the tracks now play.
    void Apply(Skeleton& skeleton) const;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> Make(const std::string& name, bool loop) const;
    void Advance(Track& track, float delta);
    /// Raises what the entry passes while its clock runs from `from` to `to`; stops early when
    /// a listener takes the entry off its track.
    void Pass(Track& track, TrackEntry& entry, float from, float to);
    void PassOnce(Track& track, TrackEntry& entry, float from, float to);
    void PassLaps(Track& track, TrackEntry& entry, float from, float to);
    void Complete(TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
};

}  // namespace platform
