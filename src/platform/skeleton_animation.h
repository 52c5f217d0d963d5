#pragma once
#include <map>
#include <string>

#include "platform/component.h"

namespace platform {

/// A skeletal figure that plays animations by name on numbered tracks.
class SkeletonAnimation : public Component {
public:
    /// Starts `name` on `track` at once, looping or not.
    void SetAnimation(int track, const std::string& name, bool loop) {
        tracks_[track] = {name, loop};
    }
    /// The animation now set on `track`, or "".
    std::string CurrentAnimation(int track) const {
        const auto it = tracks_.find(track);
        return it == tracks_.end() ? std::string() : it->second.name;
    }

private:
    struct Entry {
        std::string name;
        bool loop = false;
    };
    std::map<int, Entry> tracks_;
};

}  // namespace platform
