#pragma once
#include "platform/base/vector.h"
#include "platform/render/renderer_2d.h"

namespace platform {

/// A plain filled rectangle or circle in the world, centred on its transform.
class ShapeRenderer : public Renderer2D {
public:
    enum class Shape { Rectangle, Circle };

    Shape shape = Shape::Rectangle;
    /// Width and height in local units; a circle uses the width as its diameter.
    Vector2 size{1, 1};

    void Draw(const DrawContext& context) const override;
};

}  // namespace platform
