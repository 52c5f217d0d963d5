#pragma once
#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace Zenthar {

/// One lamp on the lucky-spin wheel. Every lamp takes its faces from the first lamp's.
class ActionSpin : public platform::Component {
public:
    /// The first one created (a removed one counts as absent): the lamp whose faces all use.
    static platform::Ref<ActionSpin> instance;

    /// The lamp's picture.
    platform::Ref<platform::Image> sourceImage;
    /// Unlit, then lit.
    std::array<std::shared_ptr<const platform::Sprite>, 2> arrImgSpin;

    void Awake() override;
    /// Shows the first lamp's lit or unlit face.
    void SetLit(bool lit);
    /// Whether the lamp shows the lit face.
    bool IsLit() const;
};

}  // namespace Zenthar
