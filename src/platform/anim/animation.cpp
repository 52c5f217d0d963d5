/*
 * Works out keyed values at a given time and writes them into a skeleton's bones and slots. Each
 * timeline finds the key at or before the time; number timelines then blend towards the next key,
 * while attachment names simply hold. Bones are set from their set-up data, not moved on from the
 * current pose, so applying the same time twice gives the same result.
 */
#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/anim/ease.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"

namespace platform {
namespace {

/// The index of the last key at or before `time` (0 before the first).
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than time, so a key exactly at time counts as reached:
    // with keys at 0, 1 and 2, time 1 gives index 1.
    const auto later = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float at, const Key& key) { return at < key.time; });
    return later == keys.begin() ? 0 : static_cast<size_t>(later - keys.begin()) - 1;
}

/// How far along the way to the next key `progress` (0–1) of its time is.
float Shape(Curve curve, float progress) {
    switch (curve) {
        case Curve::Linear:
            return progress;
        case Curve::Smooth:
            return Evaluate(Ease::InOutQuad, progress);
        case Curve::Stepped:
            // Progress 0 holds the value until the next key is reached.
            return 0;
    }
    return progress;
}

void ApplyToBone(Skeleton::Bone& bone, TimelineKind kind, const std::array<float, 4>& value) {
    const BoneData& setup = *bone.data;
    // Rotation and position are offsets and scale is a factor, so 0 and 1 respectively leave the
    // bone as set up.
    switch (kind) {
        case TimelineKind::Rotate:
            bone.rotation = setup.rotation + value[0];
            break;
        case TimelineKind::Translate:
            bone.x = setup.x + value[0];
            bone.y = setup.y + value[1];
            break;
        case TimelineKind::Scale:
            bone.scaleX = setup.scaleX * value[0];
            bone.scaleY = setup.scaleY * value[1];
            break;
        case TimelineKind::Color:
            break;
    }
}

}  // namespace

std::array<float, 4> Timeline::ValueAt(float time) const {
    const size_t at = KeyAt(keys, time);
    const Key& from = keys[at];
    // Past this check a next key exists and lies later than from, so the span divided by is
    // positive. Linear keys of 10 at 1 s and 20 at 3 s give 12.5 at 1.5 s.
    if (at + 1 == keys.size() || time <= from.time) return from.values;
    const Key& to = keys[at + 1];
    const float along = Shape(from.curve, (time - from.time) / (to.time - from.time));
    std::array<float, 4> value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = from.values[i] + (to.values[i] - from.values[i]) * along;
    return value;
}

const std::string& AttachmentTimeline::NameAt(float time) const {
    return keys[KeyAt(keys, time)].name;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    for (const Timeline& timeline : timelines) {
        const auto value = timeline.ValueAt(time);
        if (timeline.kind == TimelineKind::Color) {
            skeleton.slots()[timeline.target].color = {value[0], value[1], value[2], value[3]};
            continue;
        }
        ApplyToBone(skeleton.bones()[timeline.target], timeline.kind, value);
    }
    for (const AttachmentTimeline& timeline : attachments)
        skeleton.slots()[timeline.slot].attachment = timeline.NameAt(time);
}

}  // namespace platform
