/*
 * Keeps a playing entry and a queue for each track, moves them on in time and poses a skeleton
 * from them. Update has Advance run the current entry and swap in queued ones as they fall due,
 * handing each stretch of time to Pass, which raises events and completions. Apply only reads the
 * times that Update left. Listeners may replace or clear the current entry, so the loops over
 * keys, laps and queue stop once it has changed.
 */
#include "platform/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"

namespace platform {
namespace {

/// A loop far shorter than a frame would otherwise raise its keys without end.
constexpr int kMostLapsPerUpdate = 1000;

}  // namespace

float TrackEntry::AnimationTime() const {
    const float duration = animation->duration;
    // A negative time is a delay still running, and a zero duration must not reach fmod. With
    // duration 2 and time 5, a loop stands at 1 and a single play stays at 2.
    if (duration <= 0 || time <= 0) return 0;
    return loop ? std::fmod(time, duration) : std::min(time, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::Make(const std::string& name, bool loop) const {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Warning("{}: no animation \"{}\"", data_->path, name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    return entry;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    // Looked up first, so an unknown name leaves the track as it was.
    auto entry = Make(name, loop);
    if (!entry) return nullptr;
    Track& playing = tracks_[track];
    playing.queue.clear();
    playing.current = entry;
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                         float delay) {
    auto entry = Make(name, loop);
    if (!entry) return nullptr;
    Track& playing = tracks_[track];
    entry->delay = std::max(delay, 0.0f);
    if (!playing.current) {
        // Time counts up from minus the delay, and the entry poses nothing until it reaches 0.
        entry->time = -entry->delay;
        playing.current = entry;
        return entry.get();
    }
    // The delay is measured on the time of the entry before it. If that one is already at 3 s, a
    // delay of 1 becomes 3, so the new entry starts from its beginning and not partway in.
    if (playing.queue.empty()) entry->delay = std::max(entry->delay, playing.current->time);
    playing.queue.push_back(entry);
    return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

void AnimationState::ClearTrack(int track) {
    // The track stays in the map: an update walking the tracks may be calling the listener
    // that clears it.
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) return;
    found->second.current.reset();
    found->second.queue.clear();
}

void AnimationState::Update(float delta) {
    for (auto& [index, track] : tracks_) Advance(track, delta * timeScale);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animations write only what they key; without the reset the rest would keep an earlier pose.
    skeleton.ResetPose();
    for (const auto& [index, track] : tracks_)
        if (track.current && track.current->time >= 0)
            track.current->animation->Apply(skeleton, track.current->AnimationTime());
}

void AnimationState::Advance(Track& track, float delta) {
    // Held here, so that a listener replacing it does not free it under the pass.
    std::shared_ptr<TrackEntry> entry = track.current;
    if (!entry) return;
    float from = entry->time;
    entry->time += delta;
    // With the current entry at 0.9, the next due at 1.0 and a delta of 0.3, the old entry passes
    // 0.9 to 1.0 and the next one 0 to 0.2. Several entries may start in one update.
    while (!track.queue.empty() && entry->time >= track.queue.front()->delay) {
        auto next = track.queue.front();
        track.queue.pop_front();
        Pass(track, *entry, from, next->delay);
        if (track.current != entry) return;
        // The next entry has already played for whatever part of this update came after its start.
        next->time = entry->time - next->delay;
        track.current = next;
        entry = next;
        from = 0;
    }
    Pass(track, *entry, from, entry->time);
}

void AnimationState::Pass(Track& track, TrackEntry& entry, float from, float to) {
    if (entry.loop && entry.animation->duration > 0) {
        PassLaps(track, entry, from, to);
        return;
    }
    PassOnce(track, entry, from, to);
}

void AnimationState::PassOnce(Track& track, TrackEntry& entry, float from, float to) {
    if (entry.completed) return;
    const float duration = entry.animation->duration;
    const bool ends = to >= duration;
    for (const EventKey& key : entry.animation->events) {
        // A key exactly at to waits for the next update, which starts from there. When the
        // animation ends, its last keys are included, as no later pass raises them.
        if (key.time < from || key.time > duration || (key.time >= to && !ends)) continue;
        onEvent.Invoke(entry, key);
        if (track.current.get() != &entry) return;
    }
    if (!ends) return;
    // An entry that has ended stays current, so this flag keeps later updates from completing it
    // again.
    entry.completed = true;
    Complete(entry);
}

void AnimationState::PassLaps(Track& track, TrackEntry& entry, float from, float to) {
    const float duration = entry.animation->duration;
    // A from below 0, left by a delay, starts at lap 0.
    const int first = std::max(0, static_cast<int>(std::floor(from / duration)));
    for (int lap = first; lap * duration < to && lap < first + kMostLapsPerUpdate; ++lap) {
        const float start = lap * duration;
        for (const EventKey& key : entry.animation->events) {
            const float at = start + key.time;
            if (key.time > duration || at < from || at >= to) continue;
            onEvent.Invoke(entry, key);
            if (track.current.get() != &entry) return;
        }
        const float end = start + duration;
        // A lap completes when its end lies after from and no later than to. With duration 1, from
        // 0.9 and to 2.1, laps 0 and 1 complete and lap 2 does not.
        if (end <= from || end > to) continue;
        Complete(entry);
        if (track.current.get() != &entry) return;
    }
}

void AnimationState::Complete(TrackEntry& entry) {
    entry.onComplete.Invoke(entry);
    onComplete.Invoke(entry);
}

}  // namespace platform
