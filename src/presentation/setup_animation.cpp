/*
 * Wraps a skeletal figure so that callers can play, mirror and dress it without checking that it
 * exists. Awake binds the figure with its skeleton and animation state, and Start then subscribes
 * to that state's events. The playing methods pass through CanPlay, which may bind again, while
 * the others do nothing or return a fallback value when no figure is bound.
 */
#include "presentation/setup_animation.h"

#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"

namespace Ostra::Tools {

// The three references change together, so a null figure also clears the skeleton and state, and
// the null checks elsewhere can test whichever one they use.
void SetupAnimation::Bind(platform::SkeletonAnimation* animation) {
    mySkeletonAnimation = animation;
    mySkeleton = animation ? animation->skeleton() : nullptr;
    myAnimationState = animation ? animation->animationState() : nullptr;
}

void SetupAnimation::Awake() {
    Bind(GetComponent<platform::SkeletonAnimation>());
}

void SetupAnimation::Start() {
    if (!myAnimationState) return;
    // The state is shared and may outlive this component, so the callback holds a Ref and checks
    // it at each event instead of capturing a bare pointer.
    platform::Ref<SetupAnimation> self = this;
    myAnimationState->onEvent.AddListener(
        [self](platform::TrackEntry& entry, const platform::EventKey& event) {
            if (SetupAnimation* listener = self.get()) listener->Event(entry, event);
        });
}

void SetupAnimation::SetAttachment(const std::string& slotName, const std::string& nameAttachment) {
    if (!mySkeleton) {
        platform::Log::Info("Skeleton null--");
        return;
    }
    mySkeleton->SetAttachment(slotName, nameAttachment);
}

float SetupAnimation::AnimationLength(const std::string& name) const {
    if (!mySkeleton) return 0;
    const platform::Animation* animation = mySkeleton->data().FindAnimation(name);
    return animation ? animation->duration : 0;
}

void SetupAnimation::SetFlipX(bool value) {
    if (mySkeleton && mySkeleton->flipX() != value) mySkeleton->SetFlipX(value);
}

bool SetupAnimation::GetFlipX() const {
    return mySkeleton && mySkeleton->flipX();
}

void SetupAnimation::SetFlipY(bool value) {
    if (mySkeleton && mySkeleton->flipY() != value) mySkeleton->SetFlipY(value);
}

void SetupAnimation::SetSkin(const std::string& nameSkin) {
    if (!mySkeletonAnimation || !mySkeleton) return;
    mySkeleton->SetSkin(nameSkin);
    // Returning the slots to the set-up pose also drops what SetAttachment put in them, so such
    // attachments must be set again after a skin change.
    mySkeleton->SetSlotsToSetupPose();
    mySkeletonAnimation->ForcePoseUpdate();
}

void SetupAnimation::Event(platform::TrackEntry& /*entry*/, const platform::EventKey& /*event*/) {}

bool SetupAnimation::CanPlay(const std::string& name) {
    // Repeats the lookup, so a figure that was not there at Awake can still be played.
    if (!mySkeletonAnimation) Bind(GetComponent<platform::SkeletonAnimation>());
    return !name.empty() && myAnimationState;
}

void SetupAnimation::SetAnimation(const std::string& name, bool loop) {
    if (!CanPlay(name)) return;
    const platform::TrackEntry* playing = myAnimationState->GetCurrent(0);
    // Only the name is compared: asking for the playing animation with another loop flag changes
    // nothing, and ResetAnimation is the way to apply it.
    if (playing && playing->animation->name == name) return;
    myAnimationState->SetAnimation(0, name, loop);
}

void SetupAnimation::ResetAnimation(const std::string& name, bool loop) {
    if (CanPlay(name)) myAnimationState->SetAnimation(0, name, loop);
}

void SetupAnimation::SetTimeScale(float timeScale) {
    if (mySkeletonAnimation) mySkeletonAnimation->timeScale = timeScale;
}

float SetupAnimation::GetTimeScale() const {
    // The value -1 marks a missing figure, so check for it before saving the speed to restore
    // later.
    return mySkeletonAnimation ? mySkeletonAnimation->timeScale : -1;
}

}  // namespace Ostra::Tools
