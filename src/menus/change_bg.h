#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

namespace Zenthar {

/// Fits the home screen's background sprite to the screen when it starts: first to the camera's
/// full height, then to a drawn size chosen for the screen's shape.
class ChangeBG : public platform::Component {
public:
    /// The first one created.
    static platform::Ref<ChangeBG> instance;

    /// The scene's camera.
    platform::Ref<platform::Camera> MainCam;

    /// Scales the sprite so that it spans the camera's full height, with an x scale of 1.
    void ScaleBG();
    /// Chooses the sprite's drawn size for the camera's aspect; on the squarest screens it
    /// hands the fit to the object's ScaleBackground instead.
    void setWindowAspectRatio();

    void Awake() override;
    void Start() override;
};

}  // namespace Zenthar
