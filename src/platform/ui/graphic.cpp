/*
 * Multiplies a graphic's own colour by its transition tint and the caller's alpha, and looks up
 * the rect beside it.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

namespace platform {

Color Graphic::DrawColor(float alpha) const {
    return {color_.r * transitionTint.r, color_.g * transitionTint.g, color_.b * transitionTint.b,
            color_.a * transitionTint.a * alpha};
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace platform
