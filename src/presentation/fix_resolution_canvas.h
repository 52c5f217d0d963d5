#pragma once
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Zenthar {

/// Tunes a scene's interface canvas to the screen's shape when the scene is built: it picks the
/// canvas's width-or-height matching for the screen's class and, on the tallest and the
/// squarest screens, cover-fits the scene's background instead of stretching it.
class FixResolutionCanvas : public platform::Component {
public:
    /// The last one created.
    static platform::Ref<FixResolutionCanvas> current;

    /// The canvas whose width-or-height matching is set.
    platform::Ref<platform::Canvas> canvas;
    /// The camera whose aspect is measured and whose view the background covers.
    platform::Ref<platform::Camera> MainCam;
    /// The scene's background picture, when it has one.
    platform::Ref<platform::GameObject> BG;
    /// The aspect with two decimals, cut to four characters ("0.56"), for reading in the editor.
    std::string screenRatio;
    /// The screen class chosen: 9, 5, 4, 3, 2 or 1 from the tallest to the squarest.
    int32_t indexScreen = 0;
    /// Scene data only; nothing reads it.
    int32_t TestBtn = 0;
    /// The canvas's width-or-height matching (0 width, 1 height) for each class of screen.
    float WitdhOrHeightFactor43 = 0;
    float WitdhOrHeightFactor32 = 0;
    float WitdhOrHeightFactor1610 = 0;
    float WitdhOrHeightFactor169 = 0;
    float WitdhOrHeightFactor189 = 0;
    float WitdhOrHeightFactor199 = 0;

    /// Classifies the camera's aspect and applies that class's matching and background fit.
    void setWindowAspectRatio();
    /// Scales the background evenly so that it covers the whole view, cropping one side.
    void ScaleBG();

    void Awake() override;
};

}  // namespace Zenthar
