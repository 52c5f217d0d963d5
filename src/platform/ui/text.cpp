/*
 * Draws a string in its rect at the largest pixel size the fitting allows, from the font size down
 * to a minimum. DrawnStyle converts font units to screen pixels, takes the box left inside the
 * margins from TextArea, and asks FittingPixelSize for the size. The result is kept in `fitted_`
 * with the inputs it came from, so unchanged text is not fitted again on the next draw.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"
#include "platform/text/text_fit.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    // `maxWidth` is left out because the caller compares the whole box, whose x is that width.
    return a.pixelSize == b.pixelSize && a.bold == b.bold && a.align == b.align &&
           a.lineSpacing == b.lineSpacing;
}

}  // namespace

RectTransform::Area Text::TextArea() const {
    const RectTransform* rect = rectTransform();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return {};
    RectTransform::Area area = rect->ScreenArea();
    const Vector3 scale = transform().lossyScale();
    // Margins scale with the canvas and the object; the absolute value keeps a mirrored object's
    // margins pointing inwards.
    const Vector2 inset{margin.x * canvas->scaleFactor() * std::fabs(scale.x),
                        margin.y * canvas->scaleFactor() * std::fabs(scale.y)};
    area.min = area.min + inset;
    // Margins wider than the box leave size 0, not a negative one: 30 wide with margins of 20
    // gives 0.
    area.size = {std::max(0.0f, area.size.x - 2 * inset.x), std::max(0.0f, area.size.y - 2 * inset.y)};
    return area;
}

TextStyle Text::DrawnStyle() const {
    const RectTransform* rect = rectTransform();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    TextStyle style;
    // Size 0 without a canvas tells Draw to skip the text.
    style.pixelSize = 0;
    if (!canvas) return style;
    const float toPixels = canvas->scaleFactor() * std::fabs(transform().lossyScale().y);
    // A font size of 24 at a canvas factor of 1.5 and scale 1 asks for 36 pixels. The vertical
    // scale alone counts.
    style.pixelSize = static_cast<int>(std::lround(fontSize * toPixels));
    style.bold = bold;
    style.align = alignment;
    style.lineSpacing = lineSpacing;
    const Vector2 box = TextArea().size;
    style.maxWidth = box.x;
    const int floorPixels = std::max(1, static_cast<int>(std::lround(minFontSize * toPixels)));
    // The stored style holds the size asked for, not the fitted one, so text that was shrunk still
    // matches on the next call.
    if (fitted_.text != text_ || !SameStyle(fitted_.style, style) || fitted_.box != box ||
        fitted_.floorPixels != floorPixels) {
        fitted_ = {text_, style, box, floorPixels,
                   text_.empty() ? style.pixelSize
                                 : FittingPixelSize(text_, style, box, floorPixels)};
    }
    style.pixelSize = fitted_.pixelSize;
    return style;
}

void Text::Draw(const DrawContext& context, float alpha) const {
    const TextStyle style = DrawnStyle();
    if (style.pixelSize <= 0) return;
    const RectTransform::Area area = TextArea();
    context.Text(text_, style, area.min, area.size, DrawColor(alpha), gameObject().name());
}

}  // namespace platform
