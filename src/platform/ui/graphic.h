#pragma once
#include "platform/base/color.h"
#include "platform/core/component.h"

namespace platform {

struct DrawContext;
class RectTransform;

/// Base of everything an interface draws in its rect (pictures, texts). Drawn in the order of
/// the interface tree, parents before children; the last drawn is the topmost for taps.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// The graphic catches taps inside its rect.
    bool raycastTarget = true;
    /// A shade a control lays over the colour (pressed, not interactable).
    Color transitionTint = Color::White();

    /// The colour drawn: colour × shade, with `alpha` (its canvas groups' opacity) applied.
    Color DrawColor(float alpha) const;

    /// The rect it draws in; null when its object has none.
    RectTransform* rectTransform() const;

    /// Draws itself with `alpha` (its canvas groups' opacity) applied.
    virtual void Draw(const DrawContext& context, float alpha) const = 0;

private:
    Color color_ = Color::White();
};

}  // namespace platform
