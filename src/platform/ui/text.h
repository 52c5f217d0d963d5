#pragma once
#include <string>

#include "platform/base/vector.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {

/// A text label in its rect: wrapped to the rect's width, aligned across it, centred down it.
/// Text too large for the rect shrinks until it fits, down to a floor size.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Em size in canvas units.
    float fontSize = 48;
    /// The smallest em size, in canvas units, the text shrinks to when it does not fit at
    /// fontSize; a fontSize below it is kept.
    float minFontSize = 24;
    /// Room the text keeps clear inside the rect on the left and right (x) and at the top and
    /// bottom (y), in canvas units.
    Vector2 margin;
    bool bold = false;
    Align alignment = Align::Center;
    float lineSpacing = 1;

    void Draw(const DrawContext& context, float alpha) const override;

    /// Where the text goes on the screen: the rect less the margin, in pixels (top left, size).
    RectTransform::Area TextArea() const;
    /// The style the text is drawn in now, its em size in pixels fitted to TextArea; of size 0
    /// off a canvas.
    TextStyle DrawnStyle() const;

private:
    /// The em size last fitted, kept until the text or what it fits into changes.
    struct Fitted {
        std::string text;
        TextStyle style;
        Vector2 box;
        int floorPixels = 0;
        int pixelSize = 0;
    };

    std::string text_;
    mutable Fitted fitted_;
};

}  // namespace platform
