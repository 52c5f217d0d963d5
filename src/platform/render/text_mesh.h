#pragma once
#include <optional>
#include <string>

#include "platform/base/color.h"
#include "platform/render/renderer_2d.h"
#include "platform/text/text_layout.h"

namespace platform {

/// Text in the world, centred on its transform: the power numbers over the characters.
class TextMesh : public Renderer2D {
public:
    /// A rounded plate behind the text, as wide as the text and one line high, with a border:
    /// it keeps the text readable over any picture beneath it.
    struct Plate {
        Color fill;
        Color border;
    };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Em height in world units.
    float characterSize = 0.5f;
    bool bold = true;
    Align alignment = Align::Center;
    /// Drawn behind the text when set; the text's own colour stays the renderer's colour.
    std::optional<Plate> plate;

    /// The size in world units of the plate for the text as it stands, whether or not a plate
    /// is drawn: the room the text takes in the world.
    Vector2 PlateSize(float pixelsPerUnit) const;

    void Draw(const DrawContext& context) const override;

private:
    TextStyle Style(float pixelsPerUnit) const;

    std::string text_;
};

}  // namespace platform
