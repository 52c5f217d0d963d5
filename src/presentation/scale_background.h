#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace Zenthar {

/// Stretches a background picture at start so that it fills the main camera's view exactly.
class ScaleBackground : public platform::Component {
public:
    /// The view's width and height over the picture's drawn width and height at its current
    /// scale: the factors that would make it span the view across and down.
    static platform::Vector2 ViewOverDrawnSize(const platform::SpriteRenderer& picture,
                                               const platform::Camera& camera);

    void Start() override;
};

}  // namespace Zenthar
