#pragma once
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class AnimationState;
class Skeleton;
class SkeletonAnimation;
struct EventKey;
struct TrackEntry;
}  // namespace platform

namespace Ostra::Tools {

/// What every character's animation class builds on: the figure on its own object, played by
/// name on track 0, mirrored, dressed in skins and attachments, sped up or slowed down. The
/// virtual operations are declared in their vtable order, which is why the access sections
/// alternate.
class SetupAnimation : public platform::Component {
public:
    /// Free for the characters: their death animation has ended.
    bool IsEndDie() const { return isEndDie_; }
    void SetIsEndDie(bool value) { isEndDie_ = value; }

    /// The figure on the same object; empty when the object has none.
    platform::Ref<platform::SkeletonAnimation> mySkeletonAnimation;
    /// That figure's skeleton and animation state; null without one.
    std::shared_ptr<platform::Skeleton> mySkeleton;
    std::shared_ptr<platform::AnimationState> myAnimationState;

    /// Shows the attachment in the slot; without a figure, only logs "Skeleton null--".
    void SetAttachment(const std::string& slotName, const std::string& nameAttachment);
    /// The length in seconds of the figure's animation `name`; 0 without a figure or animation.
    float AnimationLength(const std::string& name) const;

protected:
    /// Finds the figure on its own object.
    void Awake() override;
    /// Listens to the figure's animation events.
    void Start() override;

public:
    /// Mirrors the figure, when the flag differs from the one it has.
    virtual void SetFlipX(bool value);
    /// The figure's horizontal mirroring (false without a figure).
    virtual bool GetFlipX() const;
    virtual void SetFlipY(bool value);
    /// Dresses the figure in the skin, slots back to the set-up pose, posed at once.
    virtual void SetSkin(const std::string& nameSkin);
    /// Receives the figure's animation events; does nothing here.
    virtual void Event(platform::TrackEntry& entry, const platform::EventKey& event);

protected:
    /// Plays `name` on track 0, unless it is already what track 0 plays.
    virtual void SetAnimation(const std::string& name, bool loop);
    /// Plays `name` on track 0 from its start, even when it is already playing.
    virtual void ResetAnimation(const std::string& name, bool loop);

public:
    /// The figure's playback speed; -1 without a figure.
    virtual void SetTimeScale(float timeScale);
    virtual float GetTimeScale() const;

private:
    /// Takes the figure (or none) and its skeleton and state.
    void Bind(platform::SkeletonAnimation* animation);
    /// Looks for the figure again when it had none; false when there is no figure or no name.
    bool CanPlay(const std::string& name);

    bool isEndDie_ = false;
};

}  // namespace Ostra::Tools
