#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class SkeletonGraphic;
struct EventKey;
struct TrackEntry;
}  // namespace platform

namespace Ostra::Tools {

/// The interface counterpart of SetupAnimation, for a figure drawn in a canvas. It remembers
/// what it last asked to play as the figure's starting animation, and never asks for it again.
class SetupAnimationCanvas : public platform::Component {
public:
    /// The interface figure on the same object; empty when the object has none.
    platform::Ref<platform::SkeletonGraphic> mySkeletonGraphic;

protected:
    /// Finds the interface figure on its own object.
    void Awake() override;
    /// Runs InitEvent.
    void Start() override;

public:
    /// Listens to the figure's animation events.
    virtual void InitEvent();
    /// Builds the figure if needed, dresses it in the skin with its slots back to the set-up
    /// pose, and keeps the skin for every later rebuild.
    virtual void SetSkin(const std::string& name);
    /// Receives the figure's animation events; does nothing here.
    virtual void Event(platform::TrackEntry& entry, const platform::EventKey& event);
    /// Plays `name` on track 0 unless it is the figure's recorded starting animation, and records
    /// it as that.
    virtual void SetAnimation(const std::string& name, bool value);
    /// Rebuilds the figure from scratch and plays `name` on track 0 from its start.
    virtual void DoResetAnimation(const std::string& name, bool loop);

private:
    /// Looks for the figure again when it had none; false when there is no figure or no name.
    bool CanPlay(const std::string& name);
};

}  // namespace Ostra::Tools
