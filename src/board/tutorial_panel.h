#pragma once
#include <memory>

#include "platform/base/vector.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class SpriteRenderer;
struct Sprite;
}  // namespace platform

namespace Zenthar {

/// A full-screen tutorial picture in the world that scales itself to cover the view. It has a
/// picture only on level 1; elsewhere it hides itself, so that no empty panel counts as shown.
class TutorialPanel : public PanelBase {
public:
    static platform::Ref<TutorialPanel> instance;

    /// The picture's renderer.
    platform::Ref<platform::SpriteRenderer> imgPanel;
    /// The picture shown on level 1.
    std::shared_ptr<const platform::Sprite> panelTutLV1;

    /// The x and y scale that make a sprite of `spriteSize` cover an orthographic view of
    /// `halfHeight` on a screen of `screenWidth` × `screenHeight`.
    static platform::Vector2 CoverScale(platform::Vector2 spriteSize, float halfHeight,
                                        float screenWidth, float screenHeight);

    void Awake() override;
    void Start() override;
};

}  // namespace Zenthar
