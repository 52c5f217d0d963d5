#pragma once
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A picture (or, without one, a plain tinted rect) filling its rect.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// With `Filled`: the part drawn, from the left (horizontal) or the bottom (vertical).
    float fillAmount = 1;
    /// Keeps the picture's proportions inside the rect.
    bool preserveAspect = false;

    /// Gives the rect the picture's own size in pixels.
    void SetNativeSize();

    void Draw(const DrawContext& context, float alpha) const override;
};

}  // namespace platform
