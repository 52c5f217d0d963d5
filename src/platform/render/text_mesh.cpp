#include "platform/render/text_mesh.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"

namespace platform {

void TextMesh::Draw(const DrawContext& context) const {
    const float perUnit = context.camera->PixelsPerUnit();
    TextStyle style;
    style.pixelSize = static_cast<int>(
        std::lround(characterSize * perUnit * std::fabs(transform().lossyScale().y)));
    style.bold = bold;
    style.align = alignment;
    const Vector3 centre = context.camera->WorldToScreenPoint(transform().position());
    // A box of no width centred on the point: the text centres on it whatever its length.
    context.Text(text_, style, {centre.x, centre.y}, {0, 0}, color(), gameObject().name());
}

}  // namespace platform
