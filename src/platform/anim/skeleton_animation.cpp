/*
 * Plays a figure in world space: an update only advances the animation state, while drawing poses
 * the skeleton and takes its corners through the transform, then through the camera to screen
 * pixels.
 */
#include "platform/anim/skeleton_animation.h"

#include "platform/anim/skeleton.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"

namespace platform {

void SkeletonAnimation::Update() {
    figure_.Advance(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::Draw(const DrawContext& context) const {
    if (!figure_.skeleton) return;
    figure_.Pose();
    const Transform& placed = transform();
    figure_.skeleton->Draw(context, color(), [&](Vector2 point) {
        return context.camera->WorldToScreenPoint(placed.TransformPoint(point)).xy();
    });
}

}  // namespace platform
