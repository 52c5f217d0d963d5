/*
 * Builds a skeleton and an animation state over the same loaded data, then keeps running the clock
 * apart from posing.
 */
#include "platform/anim/figure.h"

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"

namespace platform {

Figure Figure::Load(const std::string& path) {
    const auto data = SkeletonData::Load(path);
    return {path, std::make_shared<Skeleton>(data), std::make_shared<AnimationState>(data)};
}

void Figure::Advance(float seconds) {
    if (!state) return;
    state->Update(seconds);
}

void Figure::Pose() const {
    if (!state) return;
    state->Apply(*skeleton);
    // World transforms are worked out from the local bone values, so this must follow Apply.
    skeleton->UpdateWorldTransform();
}

}  // namespace platform
