/*
 * Works out where and how large a sprite appears on screen: its local size is multiplied by the
 * transform's scale, then by the camera's pixels per unit, and the result is handed to the draw
 * context.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"

namespace platform {

Vector2 SpriteRenderer::size() const {
    if (size_) return *size_;
    if (!sprite) return {};
    // A picture 250 pixels wide is 2.5 local units wide.
    return {sprite->width / Sprite::kPixelsPerUnit, sprite->height / Sprite::kPixelsPerUnit};
}

Vector2 SpriteRenderer::WorldSize() const {
    const Vector3 scale = transform().lossyScale();
    const Vector2 local = size();
    return {local.x * scale.x, local.y * scale.y};
}

void SpriteRenderer::Draw(const DrawContext& context) const {
    if (!sprite) return;
    const float perUnit = context.camera->PixelsPerUnit();
    const Vector2 world = WorldSize();
    const Vector2 pixels{world.x * perUnit, world.y * perUnit};
    const Vector3 centre = context.camera->WorldToScreenPoint(transform().position());
    // A partly filled picture is placed by its top-left corner, and neither rotation nor flips are
    // passed on.
    if (fillAmount < 1) {
        const Vector2 topLeft{centre.x - pixels.x / 2, centre.y - pixels.y / 2};
        context.PictureFilled(*sprite, topLeft, pixels, fillAmount, /*horizontal=*/true, color());
        return;
    }
    context.Picture(*sprite, centre.xy(), pixels, transform().eulerZ(), color(), flipX, flipY);
}

}  // namespace platform
