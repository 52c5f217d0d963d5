#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

namespace Zenthar {

/// The level camera's boss-fight moves: a slow zoom in and a pan toward the fight that never
/// shows anything outside the area visible when the level began.
class ZoomCamera : public platform::Component {
public:
    /// The first live one.
    static platform::Ref<ZoomCamera> instance;

    /// A pan target is set.
    bool isMove = false;
    /// The zoom in has been started.
    bool isZoomCam = false;
    /// The pan target.
    platform::Vector3 pos;
    /// Scene data only; nothing reads it.
    float x = 0.4f;
    /// Pan speed in world units per second.
    float speed = 2.5f;
    /// The camera that zooms and pans.
    platform::Ref<platform::Camera> mainCam;
    /// Half the visible world width and height at start: the pan limits.
    float defaultBGWidth = 0;
    float defaultBGHeight = 0;

    /// Tweens the camera's half-height to 2 world units over 4 seconds.
    void ZoomInCamera();
    /// Starts panning toward `postion`, depth included: pass the camera's own z to pan in the
    /// plane.
    void TranformCamera(platform::Vector3 postion);
    /// Takes the camera back to the view the level began with, over 1 second: a duel that
    /// leaves the level going must not leave the rest of the board out of view.
    void ZoomOutCamera();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Where the camera stood when the level began.
    platform::Vector3 home_;

    /// Pulls the view back inside the pan limits at the camera's current zoom.
    void ClampToLimits();
};

}  // namespace Zenthar
