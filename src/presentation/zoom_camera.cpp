/*
 * Zooms the camera by tweening its size and pans it a step at a time in Update. Start records the
 * opening view, which serves both as the pan limit and as the view to return to, so it has to run
 * before a zoom out or a clamp. A pan is only a stored target and a flag; Update moves toward it
 * and then clamps.
 */
#include "presentation/zoom_camera.h"

#include "platform/anim/tween.h"
#include "platform/core/instance.h"
#include "platform/core/time.h"
#include "presentation/move_towards.h"

namespace Zenthar {

platform::Ref<ZoomCamera> ZoomCamera::instance;

namespace {

/// Screens taller than this see the width a 9 × 16 screen sees, not less.
constexpr float kNarrowestAspect = 0.5625f;
constexpr float kZoomedSize = 2;
constexpr float kZoomSeconds = 4;
constexpr float kZoomOutSeconds = 1;

/// `centre` moved so that [centre − half, centre + half] stays inside [−limit, limit].
float Clamp(float centre, float half, float limit) {
    // With centre 4, half 2 and limit 5 the edge would reach 6, so the centre becomes 3.
    if (centre + half > limit) return limit - half;
    if (centre - half < -limit) return half - limit;
    return centre;
}

}  // namespace

void ZoomCamera::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ZoomCamera::Start() {
    const float aspect = mainCam->aspect();
    // At aspect 0.45 a size of 5 becomes 6.25, which keeps the half-width at 2.8125. The limits
    // below must be taken after this change.
    if (aspect < kNarrowestAspect)
        mainCam->SetOrthographicSize(mainCam->orthographicSize() * kNarrowestAspect / aspect);
    defaultBGHeight = mainCam->orthographicSize();
    defaultBGWidth = defaultBGHeight * aspect;
    home_ = mainCam->transform().position();
}

void ZoomCamera::ZoomInCamera() {
    isZoomCam = true;
    platform::Tween::CameraSize(*mainCam, kZoomedSize, kZoomSeconds);
}

void ZoomCamera::TranformCamera(platform::Vector3 postion) {
    pos = postion;
    isMove = true;
}

void ZoomCamera::ZoomOutCamera() {
    isZoomCam = false;
    // A zoom in may still be running, and two tweens would then drive the same size.
    platform::Tween::KillAll(*mainCam);
    platform::Tween::CameraSize(*mainCam, defaultBGHeight, kZoomOutSeconds);
    TranformCamera(home_);
}

void ZoomCamera::Update() {
    platform::Transform& camera = mainCam->transform();
    if (!isMove || camera.position() == pos) return;
    camera.SetPosition(MoveTowards(camera.position(), pos, speed * platform::Time::deltaTime()));
    ClampToLimits();
}

void ZoomCamera::ClampToLimits() {
    platform::Transform& camera = mainCam->transform();
    // The live size is used, so the range widens as the zoom narrows: half-height 2 under a limit
    // of 5 lets y run from −3 to 3.
    const float halfHeight = mainCam->orthographicSize();
    const float halfWidth = halfHeight * mainCam->aspect();
    const platform::Vector3 at = camera.position();
    camera.SetPosition(
        {Clamp(at.x, halfWidth, defaultBGWidth), Clamp(at.y, halfHeight, defaultBGHeight), at.z});
}

}  // namespace Zenthar
