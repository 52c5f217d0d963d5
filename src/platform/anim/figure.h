#pragma once
#include <memory>
#include <string>

namespace platform {

class AnimationState;
class Skeleton;

/// A figure brought to life, as the world and interface components both hold one: a skeleton of
/// its own and the animation state that poses it. Empty (both null) until loaded.
struct Figure {
    std::string path;  ///< the resource path, "figures/<name>"
    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationState> state;

    /// A fresh skeleton, in its set-up pose, and an idle state of the figure at `path`. A
    /// missing or malformed figure throws BadInput naming the file.
    static Figure Load(const std::string& path);

    /// Moves the state on by `seconds` (its events and completions fire); nothing when empty.
    /// Only what is drawn needs a pose, so the skeleton takes it when drawn (Pose).
    void Advance(float seconds);
    /// Poses the skeleton from the state as it stands, world transforms included.
    void Pose() const;
};

}  // namespace platform
