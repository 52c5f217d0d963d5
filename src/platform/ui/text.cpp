#include "platform/ui/text.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Text::Draw(const DrawContext& context, float alpha) const {
    const RectTransform* rect = rectTransform();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    const RectTransform::Area area = rect->ScreenArea();
    TextStyle style;
    style.pixelSize = static_cast<int>(
        std::lround(fontSize * canvas->scaleFactor() * std::fabs(transform().lossyScale().y)));
    style.bold = bold;
    style.maxWidth = area.size.x;
    style.align = alignment;
    style.lineSpacing = lineSpacing;
    context.Text(text_, style, area.min, area.size, DrawColor(alpha), gameObject().name());
}

}  // namespace platform
