/*
 * Draws a shape from its local size, the transform's world scale and the camera's pixels per unit:
 * size 2, scale 1.5 and 100 pixels per unit give 300 pixels. It dereferences the camera, so the
 * context must have one.
 */
#include "platform/render/shape_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"

namespace platform {

void ShapeRenderer::Draw(const DrawContext& context) const {
    const Vector3 scale = transform().lossyScale();
    const float perUnit = context.camera->PixelsPerUnit();
    const Vector2 pixels{size.x * scale.x * perUnit, size.y * scale.y * perUnit};
    const Vector3 centre = context.camera->WorldToScreenPoint(transform().position());
    if (shape == Shape::Circle) {
        context.Circle(centre.xy(), pixels.x / 2, color());
        return;
    }
    context.Rectangle({centre.x - pixels.x / 2, centre.y - pixels.y / 2}, pixels, color());
}

}  // namespace platform
