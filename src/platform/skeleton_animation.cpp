/*
 * Advances a skeletal figure by the scaled frame time and draws it posed, taking each point the
 * skeleton emits through the component's transform and then the camera's screen projection.
 */
#include "platform/skeleton_animation.h"

#include "platform/camera.h"
#include "platform/draw_context.h"
#include "platform/skeleton.h"
#include "platform/time.h"
#include "platform/transform.h"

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
