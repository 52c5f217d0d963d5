/*
 * Plays the entrance animation once on track 0 and, when it reports completion, queues the looping
 * idle behind it on the same track.
 */
#include "menus/logo_home_anim_controller.h"

#include "platform/anim/animation_state.h"

namespace Zenthar {

void LogoHomeAnimController::OnStartAnimLogo() {
    platform::SkeletonAnimation* figure = skeletonAnimation.get();
    if (!figure || !figure->animationState()) return;
    platform::TrackEntry* entrance = figure->animationState()->SetAnimation(0, logoAnim, false);
    if (!entrance) return;
    // The listener keeps a checked Ref instead of a raw this, since completion may come after this
    // component is gone.
    const platform::Ref<LogoHomeAnimController> self(this);
    entrance->onComplete.AddListener([self](platform::TrackEntry&) {
        if (LogoHomeAnimController* logo = self.get()) logo->Logo_Complete();
    });
}

void LogoHomeAnimController::Logo_Complete() {
    if (platform::SkeletonAnimation* figure = skeletonAnimation.get())
        figure->animationState()->AddAnimation(0, logoIdle, true, 0);
}

}  // namespace Zenthar
