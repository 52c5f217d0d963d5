/*
 * Plays animations and sets skins on a skeleton drawn as an interface graphic, the counterpart of
 * SetupAnimation. Awake finds the graphic and Start subscribes to its events. Skeleton and state
 * are fetched from the graphic at each use rather than cached, because DoResetAnimation rebuilds
 * it.
 */
#include "presentation/setup_animation_canvas.h"

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"

namespace Ostra::Tools {

void SetupAnimationCanvas::Awake() {
    mySkeletonGraphic = GetComponent<platform::SkeletonGraphic>();
}

void SetupAnimationCanvas::Start() {
    InitEvent();
}

void SetupAnimationCanvas::InitEvent() {
    platform::SkeletonGraphic* graphic = mySkeletonGraphic.get();
    if (!graphic || !graphic->animationState()) return;
    // The callback checks a Ref at each event, so events that come after this component has gone
    // are dropped.
    platform::Ref<SetupAnimationCanvas> self = this;
    graphic->animationState()->onEvent.AddListener(
        [self](platform::TrackEntry& entry, const platform::EventKey& event) {
            if (SetupAnimationCanvas* listener = self.get()) listener->Event(entry, event);
        });
}

void SetupAnimationCanvas::SetSkin(const std::string& name) {
    platform::SkeletonGraphic* graphic = mySkeletonGraphic.get();
    if (!graphic) return;
    // Makes sure the skeleton has been built before it is dressed, without forcing a rebuild as
    // DoResetAnimation does.
    graphic->Initialize(false);
    if (!graphic->skeleton()) return;
    graphic->skeleton()->SetSkin(name);
    graphic->skeleton()->SetSlotsToSetupPose();
    // Recorded on the graphic so that a later rebuild can start in this skin.
    graphic->initialSkinName = name;
}

void SetupAnimationCanvas::Event(platform::TrackEntry& /*entry*/,
                                 const platform::EventKey& /*event*/) {}

bool SetupAnimationCanvas::CanPlay(const std::string& name) {
    if (!mySkeletonGraphic) mySkeletonGraphic = GetComponent<platform::SkeletonGraphic>();
    return !name.empty() && mySkeletonGraphic;
}

void SetupAnimationCanvas::SetAnimation(const std::string& name, bool value) {
    // The graphic's startingAnimation, not track 0, serves as the record of what was last asked
    // for, so repeating a name does nothing, whatever the loop flag.
    if (!CanPlay(name) || name == mySkeletonGraphic->startingAnimation) return;
    mySkeletonGraphic->startingAnimation = name;
    // The name is stored even when there is no state yet to play it on.
    if (const auto& state = mySkeletonGraphic->animationState())
        state->SetAnimation(0, name, value);
}

void SetupAnimationCanvas::DoResetAnimation(const std::string& name, bool loop) {
    if (!CanPlay(name)) return;
    mySkeletonGraphic->Initialize(true);
    // Must follow the rebuild: the listener belongs to the animation state, and a new state starts
    // without one.
    InitEvent();
    mySkeletonGraphic->startingAnimation = name;
    if (const auto& state = mySkeletonGraphic->animationState()) state->SetAnimation(0, name, loop);
}

}  // namespace Ostra::Tools
