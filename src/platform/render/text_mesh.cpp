#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

// The plate's shape, in ems of the text: a line high, the text's width and a little room on
// either side, never narrower than a circle, inside a border.
constexpr float kPlateHeightEm = 1.15f;
constexpr float kPlatePaddingEm = 0.3f;
constexpr float kBorderEm = 0.1f;

/// The widest line of `text` in pixels, as the layout places it.
float LineWidth(const std::string& text, const TextStyle& style) {
    float width = 0;
    for (const TextRun& run : LayoutRuns(text, style))
        width = std::max(width, static_cast<float>(run.x + run.width));
    return width;
}

/// The plate of a text: its inner size and its border, in pixels.
struct PlateShape {
    Vector2 inner;
    float border;

    Vector2 Outer() const { return {inner.x + 2 * border, inner.y + 2 * border}; }
};

PlateShape ShapeOf(const std::string& text, const TextStyle& style) {
    const float em = static_cast<float>(style.pixelSize);
    const float height = em * kPlateHeightEm;
    const float width = text.empty() ? 0 : LineWidth(text, style) + 2 * kPlatePaddingEm * em;
    return {{std::max(width, height), height}, std::max(2.0f, std::round(em * kBorderEm))};
}

/// A disc drawn smooth at any size; tinted to the plate's colours.
const Sprite& Disc() {
    static const std::shared_ptr<const Sprite> disc = Sprite::FromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        R"(<circle cx="32" cy="32" r="32" fill="#FFFFFF"/></svg>)",
        "text plate");
    return *disc;
}

/// A pill of `size` pixels centred on `centre`: round caps and a straight middle.
void Pill(const DrawContext& context, Vector2 centre, Vector2 size, Color color) {
    const float radius = size.y / 2;
    const float reach = std::max(size.x / 2 - radius, 0.0f);
    context.Picture(Disc(), {centre.x - reach, centre.y}, {size.y, size.y}, 0, color);
    context.Picture(Disc(), {centre.x + reach, centre.y}, {size.y, size.y}, 0, color);
    context.Rectangle({centre.x - reach, centre.y - radius}, {2 * reach, size.y}, color);
}

}  // namespace

TextStyle TextMesh::Style(float pixelsPerUnit) const {
    TextStyle style;
    style.pixelSize = static_cast<int>(
        std::lround(characterSize * pixelsPerUnit * std::fabs(transform().lossyScale().y)));
    style.bold = bold;
    style.align = alignment;
    return style;
}

Vector2 TextMesh::PlateSize(float pixelsPerUnit) const {
    return ShapeOf(text_, Style(pixelsPerUnit)).Outer() * (1 / pixelsPerUnit);
}

void TextMesh::Draw(const DrawContext& context) const {
    const TextStyle style = Style(context.camera->PixelsPerUnit());
    const Vector3 point = context.camera->WorldToScreenPoint(transform().position());
    const Vector2 centre{point.x, point.y};
    if (plate && !text_.empty() && style.pixelSize > 0) {
        const PlateShape shape = ShapeOf(text_, style);
        Pill(context, centre, shape.Outer(), plate->border);
        Pill(context, centre, shape.inner, plate->fill);
    }
    // A box of no width centred on the point: the text centres on it whatever its length.
    context.Text(text_, style, centre, {0, 0}, color(), gameObject().name());
}

}  // namespace platform
