/*
 * Draws a sprite, or a plain tinted rectangle when there is none, into the screen-pixel area of
 * its object's rect. Draw takes that area and the tint inherited from Graphic, shrinks the area
 * through Fit when proportions must hold, then picks the filled or the plain call. Without a rect,
 * both Draw and SetNativeSize do nothing.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

/// The largest rect of the picture's proportions inside `area`, centred.
RectTransform::Area Fit(const RectTransform::Area& area, const Sprite& sprite) {
    // The tighter axis sets the scale: a 50×50 sprite in a 200×100 area gets min(4, 2) = 2, so it
    // is drawn 100×100 and starts 50 in from the left.
    const float scale = std::min(area.size.x / sprite.width, area.size.y / sprite.height);
    const Vector2 size{sprite.width * scale, sprite.height * scale};
    return {{area.min.x + (area.size.x - size.x) / 2, area.min.y + (area.size.y - size.y) / 2},
            size};
}

}  // namespace

void Image::SetNativeSize() {
    if (RectTransform* rect = rectTransform(); rect && sprite)
        rect->SetSizeDelta({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

void Image::Draw(const DrawContext& context, float alpha) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Color tint = DrawColor(alpha);
    RectTransform::Area area = rect->ScreenArea();
    if (!sprite) {
        context.Rectangle(area.min, area.size, tint);
        return;
    }
    if (preserveAspect) area = Fit(area, *sprite);
    if (type == Type::Filled) {
        context.PictureFilled(*sprite, area.min, area.size, fillAmount,
                              fillMethod == FillMethod::Horizontal, tint);
        return;
    }
    const Vector2 centre{area.min.x + area.size.x / 2, area.min.y + area.size.y / 2};
    context.Picture(*sprite, centre, area.size, transform().eulerZ(), tint);
}

}  // namespace platform
