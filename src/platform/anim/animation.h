#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"

namespace platform {

class Skeleton;

/// The way from one key to the next.
enum class Curve { Linear, Smooth, Stepped };

template <>
struct EnumNames<Curve> {
    static constexpr const char* typeName = "curve";
    static constexpr std::array names{"linear", "smooth", "stepped"};
};

/// What a keyed timeline moves: a bone's rotation, position or scale, or a slot's colour.
enum class TimelineKind { Rotate, Translate, Scale, Color };

/// Keyed values (up to four: an angle, x and y, or r, g, b, a) of one bone or slot over time.
struct Timeline {
    struct Key {
        float time = 0;
        std::array<float, 4> values{};
        Curve curve = Curve::Linear;  ///< the way to the next key
    };

    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;         ///< the bone's index, or the slot's for colours
    std::vector<Key> keys;  ///< in increasing time, at least one

    /// The values at `time`: the first key's before it, the last key's after it.
    std::array<float, 4> ValueAt(float time) const;
};

/// The attachments a slot shows over time; each holds until the next key.
struct AttachmentTimeline {
    struct Key {
        float time = 0;
        std::string name;  ///< "" for none
    };

    int slot = 0;
    std::vector<Key> keys;  ///< in increasing time, at least one

    const std::string& NameAt(float time) const;
};

/// A named moment of an animation that the game listens for.
struct EventKey {
    float time = 0;
    std::string name;
};

/// A named motion of a figure: timelines that pose bones and slots, and event keys.
struct Animation {
    std::string name;
    /// Seconds one pass lasts.
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;  ///< in increasing time

    /// Poses the skeleton as the animation has it at `time` (0 to duration), over the pose it has:
    /// bones relative to their set-up pose, slots' colours and attachments as keyed.
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace platform
